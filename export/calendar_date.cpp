// Stored register dates read as calendar dates, and the forms the exported files write.
#include "export/calendar_date.h"

#include <cstdio>

namespace lb::exporting {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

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

std::string formatted(const char* format, int a, int b, int c) {
  char text[32];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

std::optional<CalendarDate> readStoredDate(std::string_view stored, int firstYear) {
  const int yy = twoDigits(stored, 0);
  const int month = twoDigits(stored, 3);
  const int day = twoDigits(stored, 6);
  if (yy < 0 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const int century = firstYear - ((firstYear % 100) + 100) % 100;
  int year = century + yy;
  if (year < firstYear) year += 100;
  if (day > daysInMonth(year, month)) return std::nullopt;
  return CalendarDate{.year = year, .month = month, .day = day};
}

std::string slashDate(const CalendarDate& d) { return formatted("%04d/%02d/%02d", d.year, d.month, d.day); }
std::string isoDate(const CalendarDate& d) { return formatted("%04d-%02d-%02d", d.year, d.month, d.day); }
std::string monthFirstDate(const CalendarDate& d) {
  return formatted("%02d/%02d/%04d", d.month, d.day, d.year);
}

}  // namespace lb::exporting
