// The outputs of one report, owned by the program's session: the report sink and any
// file a program declares beside it. finishReport closes them in order; the general
// error report closes every one of them before it shows anything, since the next
// thing may be the start of another program, which replaces this process without
// running a destructor.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "shared/run/report_sink.h"

namespace lb {

class ReportOutputs {
 public:
  // Opens one more output; an error of `create` carries steps.open, and every error of
  // the output names `subject` (a report file; empty for the printer, which names
  // itself). The sink stays where it is until clear(), so a reference to it stays valid.
  ReportSink& open(OutputSteps steps, const ErrorSubject& subject,
                   const std::function<std::unique_ptr<TextOutput>()>& create);
  // The n-th output opened (0: the report sink).
  ReportSink& at(std::size_t n) { return *sinks_.at(n); }
  std::size_t size() const { return sinks_.size(); }
  // Closes every output in the order opened; the first failure is thrown with its
  // close step (the rest are then left to closeAfterError).
  void closeAll();
  // Closes every output still open, failures ignored: what was written reaches the
  // disk or the printer. The error being reported is the one the user sees.
  void closeAfterError() noexcept;
  // Forgets the outputs (all of them closed).
  void clear();

 private:
  std::vector<std::unique_ptr<ReportSink>> sinks_;
};

}  // namespace lb
