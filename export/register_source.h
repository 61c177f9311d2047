// Reading a register for export through the data layer: the records up to the end
// marker, with the category file, ACCTLST and SPCDESC beside them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/export_entry.h"
#include "platform/drives.h"

namespace lb::exporting {

struct ExportSource {
  char registerDrive = 'A';
  std::string registerName;                 // without ".LBD"
  std::optional<char> supportDrive;         // none: the first line of A:DISKDRVE
  std::optional<std::string> categoryName;  // without ".CDE"; none: the register's name
  std::optional<char> categoryDrive;        // none: the support drive
  int firstYear = tool::kDefaultFirstYear;
};

struct RegisterContents {
  std::unique_ptr<SupportTexts> texts;  // what the entries refer to
  std::vector<ExportEntry> entries;     // in the register's order, the end marker not included
  std::vector<std::string> notes;       // what the user should know (a category file not read)
  std::vector<DosPath> filesRead;       // the register and the support files, which no output may replace
};

// Opens every file for reading only and writes none. A register that is missing, is
// not a register (no record 1 with a category code 1 to 75) or ends without its end
// marker is a ToolFailure, and so is a DISKDRVE that names no drive; a category
// file that is missing or short is a note, and categories then go by number alone.
// Errors of the drives (not ready, bad name) propagate as LbError.
RegisterContents readRegisterForExport(Drives& drives, const ExportSource& source);

}  // namespace lb::exporting
