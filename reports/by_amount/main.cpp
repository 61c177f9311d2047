// LBSUMS: the report of checks by amount.
#include "reports/by_amount/amount_report.h"

int main() {
  return lb::runProgramMain([](lb::ProgramContext& context) { lb::runReportProgram(context, lb::lbsumsProgram()); });
}
