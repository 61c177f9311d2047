// The eleven triples of stars on each side of a group code.
#include "reports/by_name/group_banner.h"

namespace lb {

void writeGroupBanner(ReportLine& line, std::string_view groupCode) {
  constexpr int kTriples = 11;
  for (int i = 0; i < kTriples; ++i) line.text(" * ");
  line.text(groupCode);
  for (int i = 0; i < kTriples; ++i) line.text(" * ");
  line.text("*").end();
}

}  // namespace lb
