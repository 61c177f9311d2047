// LBSERIAL for the shared dialogue: its table and its body.
#include "reports/by_number/check_number_report.h"
#include "reports/by_number/lbserial_texts.h"
#include "shared/run/report_program.h"

namespace lb {

const ReportProgram& lbserialProgram() {
  static const ReportProgram program{.texts = lbserialTexts(), .writeReport = reportBody(writeCheckNumberReport)};
  return program;
}

}  // namespace lb
