// The report line's room and its fields by the general rule.
#include "shared/report/report_line.h"

#include <algorithm>

namespace lb {

void ReportLine::grow(std::size_t count) { buffer_.resize(std::max(buffer_.size() * 2, size_ + count), ' '); }

void ReportLine::byRule(const Picture& picture, const long double& value) {
  ruled_.clear();
  formatPicture(ruled_, picture, value);
  text(ruled_);
}

}  // namespace lb
