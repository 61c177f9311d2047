// LBSERIAL: the report of checks by account and check number.
#include "reports/by_number/check_number_report.h"
#include "shared/run/report_program_files.h"

namespace {

constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.NBR", .use = "the report, replaced by each report on the register"},
};

constexpr lb::ProgramDescription kDescription{
    .name = "LBSERIAL",
    .purpose = "the report of checks by account and check number",
    .details = "Asks for the register and its drive, the category file, the report period (kept "
               "in FILEDATE) and the report drive; has SORT.EXE order the checks by account and "
               "check number; writes every check and deposit with its account code, check "
               "number, category, payee, date and amount, then the totals of all checks, all "
               "deposits and checks less deposits. The report always goes to a file.",
    .sharedReads = lb::kReportProgramReads,
    .sharedWrites = lb::kReportProgramWrites,
    .writes = kWrites,
    .starts = lb::kReportProgramStarts,
};

}  // namespace

int main(int argc, char** argv) {
  return lb::runProgramMain(argc, argv, kDescription, [](lb::ProgramContext& context) {
    lb::runReportProgram(context, lb::lbserialProgram());
  });
}
