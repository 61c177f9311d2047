// The star banner that opens a group: n pairs "* ", the label, n pairs " *".
//
//   writeStarBanner(line, label);  // the banner line, ended
#pragma once

#include <string_view>

#include "shared/report/report_line.h"

namespace lb {

// n is the integer part of (75 - label length) / 4; when it is 0 or less, the label
// stands alone followed by one " *". An 8-character label gets 16 pairs (72 characters).
int starPairs(std::string_view label);
// The banner line, ended.
void writeStarBanner(ReportLine& line, std::string_view label);

}  // namespace lb
