// The names of the files the suite reads on its drives: registers, category and totals files, support files, JMP.
#pragma once

#include <optional>
#include <string_view>

namespace lb {

// What a file on a drive is to the programs, judged by its name.
enum class SuiteFile {
  Register,      // NAME.LBD
  CategoryFile,  // NAME.CDE
  TotalsFile,    // NAME.CTD
  SupportFile,   // FILEDATE, ACCTLST, SPCDESC, DISKDRVE
  JumpTable,     // JMP
};

// The kind of suite file a host name on a drive stands for, in any case (the programs open
// an existing name whatever its case); none for a name the suite never reads by itself.
std::optional<SuiteFile> suiteFileOfName(std::string_view name);

}  // namespace lb
