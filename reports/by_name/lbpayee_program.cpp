// LBPAYEE for the shared dialogue: its table, its report-kind question and its body.
#include "reports/by_name/lbpayee_texts.h"
#include "reports/by_name/name_group_report.h"
#include "reports/by_name/report_kind.h"
#include "shared/run/report_program.h"

namespace lb {
namespace {

Flow askKind(Console& console, ReportRun& run) {
  const std::optional<ReportKind> kind = askReportKind(console);
  if (!kind) return Flow::Back;
  run.reportKind = *kind;
  return Flow::Next;
}

}  // namespace

const ReportProgram& lbpayeeProgram() {
  static const ReportProgram program{
      .texts = lbpayeeTexts(), .afterReportDrive = askKind, .writeReport = reportBody(writeNameGroupReport)};
  return program;
}

}  // namespace lb
