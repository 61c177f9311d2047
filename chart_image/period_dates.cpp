// Reading the period dates of the totals files into ISO form.
#include "chart_image/period_dates.h"

#include <cstdio>
#include <vector>

#include "chart_image/markup_text.h"

namespace lb::chart_image {
namespace {

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::string> isoPeriodDate(std::string_view stored) {
  while (!stored.empty() && stored.front() == ' ') stored.remove_prefix(1);
  while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (std::size_t i = 0; i <= stored.size(); ++i) {
    if (i == stored.size() || stored[i] == '-' || stored[i] == '/') {
      fields.push_back(stored.substr(from, i - from));
      from = i + 1;
    }
  }
  if (fields.size() != 3) return std::nullopt;
  int values[3] = {};
  for (int f = 0; f < 3; ++f) {
    const std::string_view field = fields[static_cast<std::size_t>(f)];
    const std::size_t longest = f == 2 ? 4 : 2;
    if (field.empty() || field.size() > longest || (f == 2 && field.size() == 3)) return std::nullopt;
    for (const char c : field) {
      if (c < '0' || c > '9') return std::nullopt;
      values[f] = values[f] * 10 + (c - '0');
    }
  }
  const int month = values[0];
  const int day = values[1];
  int year = values[2];
  if (fields[2].size() <= 2) year += year >= 80 ? 1900 : 2000;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return std::string(text);
}

std::string periodText(const std::string& start, const std::string& end) {
  std::string text = "FOR " + fileUtf8Text(start) + " TO " + fileUtf8Text(end);
  const std::optional<std::string> isoStart = isoPeriodDate(start);
  const std::optional<std::string> isoEnd = isoPeriodDate(end);
  if (isoStart && isoEnd) text += " (" + *isoStart + " to " + *isoEnd + ")";
  return text;
}

}  // namespace lb::chart_image
