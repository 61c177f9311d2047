// A report line's buffer growing, and a half-built line handed to the sink.
#include "shared/report/report_line.h"

#include <algorithm>

namespace lb {

void ReportLine::grow(std::size_t count) {
  buffer_.resize(std::max(2 * buffer_.size(), length_ + count), ' ');
}

void ReportLine::leavePending() {
  if (length_ != 0) sink_.write(built());
  length_ = 0;
}

}  // namespace lb
