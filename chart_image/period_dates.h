// The dates of a totals file's period as stored ("1-31-26") and in ISO form ("2026-01-31").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lb::chart_image {

// A period date as the report programs store it: month, day and year separated by "-"
// or "/" (blanks around it allowed), the month and day of one or two digits, the year of
// two digits (80 to 99 are 1980 to 1999, 00 to 79 are 2000 to 2079) or four. Nothing
// when it is no such date or a day the month does not have.
std::optional<std::string> isoPeriodDate(std::string_view stored);

// "FOR 1-1-26 TO 1-31-26 (2026-01-01 to 2026-01-31)": the period in the dates as stored,
// then in ISO form when both read as dates; plain UTF-8, not yet markup.
std::string periodText(const std::string& start, const std::string& end);

}  // namespace lb::chart_image
