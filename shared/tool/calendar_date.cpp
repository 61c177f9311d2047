// Stored register dates read as calendar dates, and the forms the exported files write.
#include "shared/tool/calendar_date.h"

namespace lb::tool {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Two characters as a number, a blank counting as a leading zero; -1 when one is
// neither, or both are blanks.
int twoDigits(std::string_view stored, std::size_t at) {
  int value = 0;
  bool digit = false;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = i < stored.size() ? stored[i] : ' ';
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digit = true;
    } else if (c == ' ' && !digit) {
      value *= 10;
    } else {
      return -1;
    }
  }
  return digit ? value : -1;
}

// The value's last `width` digits, zeros in front (years of the window have four).
void appendDigits(std::string& out, int value, int width) {
  char digits[4];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<std::size_t>(width));
}

std::string joined(int a, int aWidth, int b, int bWidth, int c, int cWidth, char separator) {
  std::string text;
  text.reserve(10);
  appendDigits(text, a, aWidth);
  text += separator;
  appendDigits(text, b, bWidth);
  text += separator;
  appendDigits(text, c, cWidth);
  return text;
}

}  // namespace

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

int windowYear(int yy, int firstYear) {
  const int century = firstYear - ((firstYear % 100) + 100) % 100;
  const int year = century + yy;
  return year < firstYear ? year + 100 : year;
}

std::optional<CalendarDate> readStoredDate(std::string_view stored, int firstYear) {
  const int yy = twoDigits(stored, 0);
  const int month = twoDigits(stored, 3);
  const int day = twoDigits(stored, 6);
  if (yy < 0 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const int year = windowYear(yy, firstYear);
  if (day > daysInMonth(year, month)) return std::nullopt;
  return CalendarDate{.year = year, .month = month, .day = day};
}

std::string slashDate(const CalendarDate& d) { return joined(d.year, 4, d.month, 2, d.day, 2, '/'); }
std::string isoDate(const CalendarDate& d) { return joined(d.year, 4, d.month, 2, d.day, 2, '-'); }
std::string monthFirstDate(const CalendarDate& d) { return joined(d.month, 2, d.day, 2, d.year, 4, '/'); }

}  // namespace lb::tool
