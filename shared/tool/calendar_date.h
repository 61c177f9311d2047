// A register's stored YY-MM-DD date as a calendar date, its year placed in a 100-year window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lb::tool {

// The first year of the window that two-digit years are read in: 80 to 99 are
// 1980 to 1999 and 00 to 79 are 2000 to 2079.
inline constexpr int kDefaultFirstYear = 1980;

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
  auto operator<=>(const CalendarDate&) const = default;
};

// The days the month has in the year: 28 or 29 for February, by the Gregorian leap years.
int daysInMonth(int year, int month);

// The year of firstYear to firstYear + 99 that ends in the two digits `yy` (0 to 99).
int windowYear(int yy, int firstYear);

// Characters 1-2, 4-5 and 7-8 of the stored date are the year, month and day; a blank
// stands for a leading zero ("82- 2- 5" is 82-02-05), the separators are not read. The
// year YY is the one of firstYear to firstYear + 99 that ends in YY. No date: a field
// without a digit or with another character, a month outside 1 to 12, a day the month
// does not have.
std::optional<CalendarDate> readStoredDate(std::string_view stored, int firstYear);

// "2026/03/07", "2026-03-07" and "03/07/2026" forms.
std::string slashDate(const CalendarDate& date);
std::string isoDate(const CalendarDate& date);
std::string monthFirstDate(const CalendarDate& date);

}  // namespace lb::tool
