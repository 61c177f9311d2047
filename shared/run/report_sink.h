// Where report lines go: the report file, the printer, or another file a report writes.
// Lines end with CR LF; every failure carries the step numbers of the sink's owner and
// names the output (the printer names itself).
#pragma once

#include <memory>
#include <string_view>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb {

// The failing-step numbers of one output, as its owner declares them.
struct OutputSteps {
  int open = 0;
  int write = 0;
  int close = 0;
};

class ReportSink {
 public:
  ReportSink(std::unique_ptr<TextOutput> out, OutputSteps steps, ErrorSubject subject = {})
      : out_(std::move(out)), steps_(steps), subject_(std::move(subject)) {}

  // Text on the current line.
  void write(std::string_view text);
  // Ends the line.
  void endLine();
  // text, then the line end, in one write. A report writes a line for every record,
  // so this stays in the caller.
  void line(std::string_view text) {
    if (!out_) throwClosed();
    atStep(steps_.write, subject_, [&] { out_->writeLine(text); });
  }
  // Flushes, syncs and closes; the output is then complete. A second close does nothing.
  // A write of the lines before the last piece that failed is a failure of the write
  // step, as it would have been had it failed while the lines were being written.
  void close();
  bool isOpen() const { return out_ != nullptr; }
  const OutputSteps& steps() const { return steps_; }

 private:
  [[noreturn]] void throwClosed() const;

  std::unique_ptr<TextOutput> out_;
  OutputSteps steps_;
  ErrorSubject subject_;
};

}  // namespace lb
