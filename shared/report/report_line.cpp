// Handing a built report line to the sink, ended or left pending.
#include "shared/report/report_line.h"

namespace lb {

void ReportLine::end() {
  sink_.line(text_);
  text_.clear();
}

void ReportLine::leavePending() {
  if (!text_.empty()) sink_.write(text_);
  text_.clear();
}

}  // namespace lb
