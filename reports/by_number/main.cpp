// LBSERIAL: the report of checks by account and check number.
#include "reports/by_number/check_number_report.h"

int main() {
  return lb::runProgramMain([](lb::ProgramContext& context) { lb::runReportProgram(context, lb::lbserialProgram()); });
}
