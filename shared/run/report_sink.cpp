// Report lines through the sink, every failure carrying the sink's write or close step.
#include "shared/run/report_sink.h"

#include "platform/error.h"

namespace lb {

void ReportSink::throwClosed() const {
  throw LbError(ErrorNumber::BadFileNumber, "report output already closed", steps_.write).about(subject_);
}

void ReportSink::write(std::string_view text) {
  if (!out_) throwClosed();
  atStep(steps_.write, subject_, [&] { out_->write(text); });
}

void ReportSink::endLine() { write("\r\n"); }

void ReportSink::close() {
  if (!out_) return;
  std::unique_ptr<TextOutput> out = std::move(out_);
  atStep(steps_.close, subject_, [&] { out->close(); });
}

}  // namespace lb
