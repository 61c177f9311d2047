// LBCHRON: the report of checks by date, with the running balance.
#include "reports/by_date/date_report.h"

int main() {
  return lb::runProgramMain([](lb::ProgramContext& context) { lb::runReportProgram(context, lb::lbchronProgram()); });
}
