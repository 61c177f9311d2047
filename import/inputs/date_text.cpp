// Dates read from inputs and written in the register's and FILEDATE's forms.
#include "import/inputs/date_text.h"

#include <array>
#include <cstdio>

#include "import/inputs/field_text.h"

namespace lb::importing {

using tool::CalendarDate;
using tool::daysInMonth;
using tool::windowYear;

namespace {

// The month is held to 1 to 12 before daysInMonth is asked about it. Both readers end with this
// check, since digitsAt bounds only how many digits are read: 13 and 45 get through it.
bool isCalendarDate(const CalendarDate& date) {
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return false;
  return date.day <= daysInMonth(date.year, date.month);
}

// Up to `most` digits from `at` (at least `least`), blanks in front skipped.
std::optional<int> digitsAt(std::string_view text, std::size_t& at, int least, int most) {
  while (at < text.size() && text[at] == ' ') ++at;
  int value = 0;
  int count = 0;
  // Stopping at `most` lets fields stand with nothing between them: by %m%d%Y, "01051998" gives 1,
  // 5 and 1998. The callers ask for four digits at most, so the value cannot overflow.
  while (at < text.size() && count < most && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at++] - '0');
    ++count;
  }
  if (count < least) return std::nullopt;
  return value;
}

}  // namespace

bool isDateFormat(std::string_view format) {
  int month = 0, day = 0, year = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (++i == format.size()) return false;
    switch (format[i]) {
      case 'm': ++month; break;
      case 'd': ++day; break;
      // %Y and %y share one count, so a format with both, or with neither, is refused at the end.
      case 'Y':
      case 'y': ++year; break;
      case '%': break;
      default: return false;
    }
  }
  return month == 1 && day == 1 && year == 1;
}

std::optional<CalendarDate> readDate(std::string_view text, std::string_view format, int firstYear) {
  text = trimmedView(text);
  CalendarDate date;
  std::size_t at = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    std::optional<int> value;
    // A % and a letter read a field; %% goes to the other branch, where it stands for one % in the
    // text.
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] != '%') {
      switch (format[++i]) {
        case 'm':
          value = digitsAt(text, at, 1, 2);
          if (value) date.month = *value;
          break;
        case 'd':
          value = digitsAt(text, at, 1, 2);
          if (value) date.day = *value;
          break;
        case 'Y':
          // Exactly four digits: "98" is refused, not read as the year 98.
          value = digitsAt(text, at, 4, 4);
          if (value) date.year = *value;
          break;
        case 'y':
          value = digitsAt(text, at, 2, 2);
          if (value) date.year = windowYear(*value, firstYear);
          break;
        default: return std::nullopt;
      }
      if (!value) return std::nullopt;
    } else {
      if (format[i] == '%') ++i;
      if (at >= text.size() || text[at] != format[i]) return std::nullopt;
      ++at;
    }
  }
  // Text left over is a failure too: by %m/%d/%y, "1/5/1998" takes 19 as the year and stops before
  // "98".
  if (at != text.size() || !isCalendarDate(date)) return std::nullopt;
  return date;
}

std::optional<CalendarDate> readInterchangeDate(std::string_view text, int firstYear) {
  text = trimmedView(text);
  std::size_t at = 0;
  // Each call overwrites the flag, so after the second one it tells of the mark before the year
  // alone.
  const auto separator = [&](bool& apostrophe) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size()) return false;
    const char c = text[at];
    if (c != '/' && c != '-' && c != '.' && c != '\'') return false;
    apostrophe = c == '\'';
    ++at;
    return true;
  };
  bool apostrophe = false;
  const std::optional<int> month = digitsAt(text, at, 1, 2);
  if (!month || !separator(apostrophe)) return std::nullopt;
  const std::optional<int> day = digitsAt(text, at, 1, 2);
  if (!day || !separator(apostrophe)) return std::nullopt;
  const std::size_t yearStart = at;
  const std::optional<int> year = digitsAt(text, at, 2, 4);
  if (!year || at != text.size()) return std::nullopt;
  // digitsAt skips blanks before the year, so its digits are counted from the first non-blank. The
  // value alone cannot tell "02" from "0002", and three digits are refused.
  const std::size_t yearDigits = at - text.find_first_not_of(' ', yearStart);
  if (yearDigits != 2 && yearDigits != 4) return std::nullopt;
  const bool twoDigits = yearDigits == 2;
  CalendarDate date{.year = *year, .month = *month, .day = *day};
  // With firstYear 1980, "1/5/98" is 1998 but "1/5'98" is 2098. A four-digit year stays as read
  // after either mark.
  if (twoDigits) date.year = apostrophe ? 2000 + *year : windowYear(*year, firstYear);
  if (!isCalendarDate(date)) return std::nullopt;
  return date;
}

std::string typedPeriodDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", date.month, date.day, date.year % 100);
  return text;
}

std::string storedDate(const CalendarDate& date) {
  // Right only for 0 to 99, which the month, the day and year % 100 of a calendar date keep to.
  const auto two = [](int n) {
    return std::array<char, 2>{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  const std::array<char, 2> year = two(date.year % 100), month = two(date.month), day = two(date.day);
  return {year[0], year[1], '-', month[0], month[1], '-', day[0], day[1]};
}

}  // namespace lb::importing
