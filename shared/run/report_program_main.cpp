// A report program's main: its own description joined to the shared one, then the dialogue.
#include "shared/run/report_program_main.h"

#include "shared/console/program_main.h"
#include "shared/run/report_program_files.h"

namespace lb {

ProgramDescription describeReportProgram(const ReportProgramDescription& own) {
  return {
      .name = own.name,
      .purpose = own.purpose,
      .details = own.details,
      .sharedReads = kReportProgramReads,
      .sharedWrites = kReportProgramWrites,
      .writes = own.writes,
      .starts = kReportProgramStarts,
  };
}

int runReportProgramMain(int argc, const char* const* argv, const ReportProgramDescription& own,
                         const ReportProgram& (*program)()) {
  return runProgramMain(argc, argv, describeReportProgram(own),
                        [program](ProgramContext& context) { runReportProgram(context, program()); });
}

}  // namespace lb
