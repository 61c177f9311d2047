// LBMENU: the entry to the reporting side of the checkbook suite.
#include "menu/report_menu.h"

namespace {

// Gives the shared program runner LBMENU's description and its menu function.
constexpr lb::ProgramDescription kDescription{
    .name = "LBMENU",
    .purpose = "the report menu of the checkbook suite",
    .details =
        "One screen of keys, each in either case: $ the report by amount (LBSUMS), D by "
        "date (LBCHRON), E by expense category (LBKINDS), G the expense chart (LBGRAPH), "
        "N by payee name or group (LBPAYEE), # by check number (LBSERIAL), M the main "
        "menu (LB), X ends. A program that is not beside LBMENU is reported on the "
        "screen and the menu goes on. LBMENU reads and writes no file.",
    .starts = "LBSUMS, LBCHRON, LBKINDS, LBGRAPH, LBPAYEE, LBSERIAL and LB, as chosen.",
};

}  // namespace

// The menu function is passed, not called here: nothing is drawn until runProgramMain calls it,
// and what that returns is the exit status.
int main(int argc, char** argv) { return lb::runProgramMain(argc, argv, kDescription, lb::runReportMenu); }
