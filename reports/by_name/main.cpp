// LBPAYEE: the report of checks by payee name or by cross-reference group.
#include "reports/by_name/name_group_report.h"

int main() {
  return lb::runProgramMain([](lb::ProgramContext& context) { lb::runReportProgram(context, lb::lbpayeeProgram()); });
}
