// The opening of a report, written when the first sorted record is not the end
// marker: the leading space lines, the sort-done screen and the heading lines.
//
//   constexpr ReportOpening kOpening{.title = "     REPORT OF CHECKS SORTED BY CHECK AMOUNT",
//                                    .periodPrefix = "     FOR THE PERIOD OF ",
//                                    .spaceLinesAfterHeading = 1};
//   if (!isEndMarker(record)) writeOpening(body, line, kOpening);
#pragma once

#include <string_view>

#include "shared/report/report_body.h"
#include "shared/report/report_line.h"

namespace lb {

struct ReportOpening {
  int leadingSpaceLines = 5;
  bool leadingLinesOnDiskOnly = false;  // the printer gets none
  bool clearBeforeSortDone = true;      // the screen is cleared before the sort-done lines
  std::string_view title;               // after 14 blanks
  std::string_view periodPrefix;        // after 14 blanks, then start date, " TO ", end date
  int spaceLinesAfterHeading = 0;
};

// The leading space lines, the sort-done screen (a blank line, the message at column
// 15, a blank line), the title line, the period line and the space lines after them.
void writeOpening(ReportBody& body, ReportLine& line, const ReportOpening& opening);

}  // namespace lb
