// LBMENU: the entry to the reporting side of the checkbook suite.
#include "menu/report_menu.h"

int main() { return lb::runProgramMain(lb::runReportMenu); }
