// A report program's main: its own description joined to what every report program
// shares, then the shared dialogue with its ReportProgram.
//
//   constexpr lb::ReportProgramDescription kDescription{.name = "LBSUMS", ..., .writes = kWrites};
//   int main(int argc, char** argv) {
//     return lb::runReportProgramMain(argc, argv, kDescription, lb::lbsumsProgram);
//   }
#pragma once

#include <span>
#include <string_view>

#include "shared/console/program_description.h"
#include "shared/run/report_program.h"

namespace lb {

// The parts of a report program's --help description that are its own; the files
// every report program reads and writes and the programs they start come first.
struct ReportProgramDescription {
  std::string_view name = {};
  std::string_view purpose = {};
  std::string_view details = {};
  std::span<const FileUse> writes = {};
};

// The whole description of a report program.
ProgramDescription describeReportProgram(const ReportProgramDescription& own);

// runProgramMain with the report program's description and, as its body, the shared
// dialogue on the table that `program` returns (asked for only when the dialogue starts).
int runReportProgramMain(int argc, const char* const* argv, const ReportProgramDescription& own,
                         const ReportProgram& (*program)());

}  // namespace lb
