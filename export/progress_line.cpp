// The progress line: "lbexport: N of M records" redrawn in place, erased at the end.
#include "export/progress_line.h"

#include <unistd.h>

#include <string>

#include "platform/fd_io.h"

namespace lb::exporting {

ProgressLine::ProgressLine(int fd, std::size_t total, bool outputOnScreen)
    : fd_(fd), total_(total), enabled_(total >= kProgressFrom && !outputOnScreen && ::isatty(fd) == 1) {}

void ProgressLine::advance(std::size_t done) {
  if (!enabled_ || done < next_) return;
  next_ = done + kProgressStep;
  show(done);
}

void ProgressLine::show(std::size_t done) {
  const std::string line = "\rlbexport: " + std::to_string(done) + " of " + std::to_string(total_) + " records";
  fdio::writeAll(fd_, line.data(), line.size());  // a progress line that cannot be shown is no failure
  shown_ = true;
}

void ProgressLine::finish() {
  if (!shown_) return;
  show(total_);
  static constexpr char kErase[] = "\r\033[K";
  fdio::writeAll(fd_, kErase, sizeof kErase - 1);
  shown_ = false;
}

}  // namespace lb::exporting
