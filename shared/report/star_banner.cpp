// The star banner around a group's label.
#include "shared/report/star_banner.h"

namespace lb {

// The size becomes an int before the subtraction, so a long label gives a negative number and no
// unsigned wrap: 80 characters give -5 / 4 = -1.
int starPairs(std::string_view label) { return (75 - static_cast<int>(label.size())) / 4; }

void writeStarBanner(ReportLine& line, std::string_view label) {
  const int pairs = starPairs(label);
  if (pairs <= 0) {
    line.text(label).text(" *").end();
    return;
  }
  for (int i = 0; i < pairs; ++i) line.text("* ");
  line.text(label);
  for (int i = 0; i < pairs; ++i) line.text(" *");
  line.end();
}

}  // namespace lb
