// LBPAYEE: the report of checks by payee name or by cross-reference group.
#include "reports/by_name/name_group_report.h"
#include "shared/run/report_program_main.h"

namespace {

// Starts LBPAYEE through the shared main, giving it the command line, a description and the
// function that returns the program's table. The two entries stand for the two kinds of report,
// and their extensions repeat those of .order and .groupOrder in lbpayeeTexts.
constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.NME",
     .use = "the report by payee name when it goes to disk (D), replaced by each such report on "
            "the register; P sends it to the printer (LBPRINTER) instead"},
    {.file = "report:NAME.GRP", .use = "the report by cross-reference group, in the same way"},
};

// Behind the two kinds named in the details stands layoutFor, which takes kByGroup for
// ReportKind::Group and kByName for any other value.
constexpr lb::ReportProgramDescription kDescription{
    .name = "LBPAYEE",
    .purpose = "the report of checks by payee name or by cross-reference group",
    .details =
        "Asks for the register and its drive, the category file, the report period (kept "
        "in FILEDATE), the report drive, N for a report by payee name or G for one by "
        "group, and disk or printer; has SORT.EXE order the checks by payee name (or "
        "group code), date and check number; writes each payee (or group) under a banner "
        "with its checks and deposits and its subtotal, then the totals of all checks, "
        "all deposits and checks less deposits.",
    .writes = kWrites,
};

}  // namespace

// The shared main's result becomes the exit status unchanged.
int main(int argc, char** argv) { return lb::runReportProgramMain(argc, argv, kDescription, lb::lbpayeeProgram); }
