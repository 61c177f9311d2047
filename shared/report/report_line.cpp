// Handing a half-built report line to the sink, left pending.
#include "shared/report/report_line.h"

namespace lb {

void ReportLine::leavePending() {
  if (!text_.empty()) sink_.write(text_);
  text_.clear();
}

}  // namespace lb
