// LBKINDS: the report of checks by expense category, and the category totals file.
#include "reports/by_category/category_report.h"
#include "shared/run/report_program_main.h"

namespace {

// Starts LBKINDS by handing the command line, a description and the program's table function to
// the shared main, whose result is the exit status. The description refers to this list, so the
// list has to stand above it. The entries are plain text kept in step by hand: NAME.CAT follows
// the extension set in lbkindsTexts.
constexpr lb::FileUse kWrites[] = {
    {.file = "report:NAME.CAT",
     .use = "the report when it goes to disk (D), replaced by each report on the register; P "
            "sends it to the printer (LBPRINTER) instead"},
    {.file = "drive:NAME.CTD",
     .use = "the category totals file, on the register's drive, with every report: each "
            "category's subtotal and the report period, for LBGRAPH"},
};

// The details are one string: neighbouring literals join with nothing between them, so the blank
// before a closing quote keeps two words apart.
constexpr lb::ReportProgramDescription kDescription{
    .name = "LBKINDS",
    .purpose = "the report of checks by expense category",
    .details =
        "Asks for the category file first, then the register and its drive, the report "
        "period (kept in FILEDATE), the report drive and disk or printer; has SORT.EXE "
        "order the checks by category, date and check number; writes each category with "
        "its name, its checks and deposits and its subtotal, then the totals of all "
        "checks, all deposits and checks less deposits.",
    .writes = kWrites,
};

}  // namespace

// lbkindsProgram is passed, not called, here; its table is built on the first call.
int main(int argc, char** argv) { return lb::runReportProgramMain(argc, argv, kDescription, lb::lbkindsProgram); }
