// LBKINDS for the shared dialogue: its table, its category totals file and its body.
#include "reports/by_category/category_report.h"
#include "reports/by_category/lbkinds_texts.h"
#include "shared/data/category_totals_file.h"
#include "shared/run/report_program.h"

namespace lb {

const ReportProgram& lbkindsProgram() {
  static const ReportProgram program{
      .texts = lbkindsTexts(),
      .ownOutputs = {{.path =
                          [](const ReportRun& run) { return categoryTotalsPath(run.registerDrive, run.registerName); },
                      .steps = kCategoryTotalsSteps}},
      .writeReport = reportBody(writeCategoryReport)};
  return program;
}

}  // namespace lb
