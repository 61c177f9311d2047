// LBSUMS: the report of checks by amount.
#include "reports/by_amount/amount_report.h"
#include "shared/run/report_program_main.h"

namespace {

// Describes LBSUMS and the file it writes, then hands that description and the program table to
// the shared main, which runs the dialogue.
constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.AMD", .use = "the report, replaced by each report on the register"},
};

constexpr lb::ReportProgramDescription kDescription{
    .name = "LBSUMS",
    .purpose = "the report of checks by amount",
    .details =
        "Asks for the register and its drive, the category file, the report period (kept "
        "in FILEDATE) and the report drive; has SORT.EXE order the checks by amount, then "
        "date and check number, so that the largest deposit comes first and the largest "
        "check last; writes each with its amount first, then the totals of all checks, "
        "all deposits and checks less deposits. The report always goes to a file.",
    .writes = kWrites,
};

}  // namespace

// lbsumsProgram is passed as a function, not called here, so its table is built only when the
// shared main asks for it.
int main(int argc, char** argv) { return lb::runReportProgramMain(argc, argv, kDescription, lb::lbsumsProgram); }
