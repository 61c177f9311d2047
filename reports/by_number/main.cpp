// LBSERIAL: the report of checks by account and check number.
#include "reports/by_number/check_number_report.h"
#include "shared/run/report_program_main.h"

namespace {

// The extension here repeats the one in the order entry of lbserialTexts; change both together, or
// the description names a file the program does not write.
constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.NBR", .use = "the report, replaced by each report on the register"},
};

constexpr lb::ReportProgramDescription kDescription{
    .name = "LBSERIAL",
    .purpose = "the report of checks by account and check number",
    .details =
        "Asks for the register and its drive, the category file, the report period (kept "
        "in FILEDATE) and the report drive; has SORT.EXE order the checks by account and "
        "check number; writes every check and deposit with its account code, check "
        "number, category, payee, date and amount, then the totals of all checks, all "
        "deposits and checks less deposits. The report always goes to a file.",
    .writes = kWrites,
};

}  // namespace

// lbserialProgram is passed as a function and not called here, so its static table is not built
// before runReportProgramMain starts.
int main(int argc, char** argv) { return lb::runReportProgramMain(argc, argv, kDescription, lb::lbserialProgram); }
