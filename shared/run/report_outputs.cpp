// Opening and closing the outputs of a report in their declared order.
#include "shared/run/report_outputs.h"

#include "platform/error.h"

namespace lb {

ReportSink& ReportOutputs::open(OutputSteps steps, const ErrorSubject& subject,
                                const std::function<std::unique_ptr<TextOutput>()>& create) {
  std::unique_ptr<TextOutput> out = atStep(steps.open, subject, create);
  sinks_.push_back(std::make_unique<ReportSink>(std::move(out), steps, subject));
  return *sinks_.back();
}

void ReportOutputs::closeAll() {
  for (const std::unique_ptr<ReportSink>& sink : sinks_) sink->close();
}

void ReportOutputs::closeAfterError() noexcept {
  for (const std::unique_ptr<ReportSink>& sink : sinks_) {
    try {
      sink->close();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the first error is the one reported
    }
  }
}

void ReportOutputs::clear() {
  closeAfterError();
  sinks_.clear();
}

}  // namespace lb
