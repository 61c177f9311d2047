// LBKINDS: the report of checks by expense category, and the category totals file.
#include "reports/by_category/category_report.h"

int main() {
  return lb::runProgramMain([](lb::ProgramContext& context) { lb::runReportProgram(context, lb::lbkindsProgram()); });
}
