// LBSUMS for the shared dialogue: its table and its body.
#include "reports/by_amount/amount_report.h"
#include "reports/by_amount/lbsums_texts.h"
#include "shared/run/report_program.h"

namespace lb {

const ReportProgram& lbsumsProgram() {
  static const ReportProgram program{.texts = lbsumsTexts(), .writeReport = reportBody(writeAmountReport)};
  return program;
}

}  // namespace lb
