// The banner that opens a group of the report by cross-reference group.
#pragma once

#include <string_view>

#include "shared/report/report_line.h"

namespace lb {

// " * " 11 times, the group code as stored, " * " 11 times and a final "*": 73
// characters for a 6-character code. The banner line, ended.
void writeGroupBanner(ReportLine& line, std::string_view groupCode);

}  // namespace lb
