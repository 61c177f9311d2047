// LBCHRON for the shared dialogue: its table, its beginning balance question and its body.
#include "reports/by_date/beginning_balance.h"
#include "reports/by_date/date_report.h"
#include "reports/by_date/lbchron_texts.h"
#include "shared/run/report_program.h"

namespace lb {
namespace {

Flow askBalance(Console& console, ReportRun& run) {
  run.beginningBalance = askBeginningBalance(console);
  return Flow::Next;
}

}  // namespace

const ReportProgram& lbchronProgram() {
  static const ReportProgram program{
      .texts = lbchronTexts(), .beforeSort = askBalance, .writeReport = reportBody(writeDateReport)};
  return program;
}

}  // namespace lb
