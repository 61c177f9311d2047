// Report lines through the sink, every failure carrying the report-writing step.
#include "shared/run/report_sink.h"

#include <string>

#include "platform/error.h"
#include "shared/run/steps.h"

namespace lb {

void ReportSink::write(std::string_view text) {
  atStep(step::kWriteReport, [&] { out_->write(text); });
}

void ReportSink::endLine() { write("\r\n"); }

void ReportSink::line(std::string_view text) {
  // The line and its end go out in one write.
  atStep(step::kWriteReport, [&] { out_->writeLine(text); });
}

void ReportSink::close() {
  if (!out_) return;
  std::unique_ptr<TextOutput> out = std::move(out_);
  atStep(step::kCloseReport, [&] { out->close(); });
}

}  // namespace lb
