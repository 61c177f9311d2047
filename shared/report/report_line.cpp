// A half-built report line handed to the sink.
#include "shared/report/report_line.h"

namespace lb {

void ReportLine::leavePending() {
  if (!line_.empty()) sink_.write(line_);
  line_.clear();
}

}  // namespace lb
