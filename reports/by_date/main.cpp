// LBCHRON: the report of checks by date, with the running balance.
#include "reports/by_date/date_report.h"
#include "shared/run/report_program_main.h"

namespace {

// Starts LBCHRON: main passes the command line, the description and the table function to the
// shared main and returns its result as the exit status. This list becomes the description's
// .writes and so comes first.
constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.DTE", .use = "the report on disk, replaced by each report on the register"},
    {.file = "printer", .use = "the report when P is chosen (LBPRINTER, unset: |lp)"},
};

// The last sentence of the details rests on DateGroups::openGroup: a printed date that starts with
// 00 scans as 0, which is below 1, so the method returns false before it writes a banner.
constexpr lb::ReportProgramDescription kDescription{
    .name = "LBCHRON",
    .purpose = "the report of checks by date, with the running balance",
    .details =
        "Asks for the register and its drive, the category file, the report period (kept "
        "in FILEDATE), the report drive, disk or printer, and the balance at the beginning "
        "of the report (a plain number such as -12.50; empty is 0); has SORT.EXE order "
        "the checks by date, payee and number; writes each date's checks and deposits "
        "under a banner, the date's subtotal and the balance at its close, then the "
        "totals of all checks, all deposits and checks less deposits. A date with month "
        "00 ends the report.",
    .writes = kWrites,
};

}  // namespace

// The table function goes over as a pointer, so no texts are built before its first call.
int main(int argc, char** argv) { return lb::runReportProgramMain(argc, argv, kDescription, lb::lbchronProgram); }
