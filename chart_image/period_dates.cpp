// Reading the period dates of the totals files into ISO form.
#include "chart_image/period_dates.h"

#include <vector>

#include "chart_image/markup_text.h"
#include "shared/tool/calendar_date.h"

namespace lb::chart_image {

// Turns stored period dates into ISO text and puts both forms into one line. isoPeriodDate trims
// blanks, splits at the separators, checks each field and then the day against the calendar,
// giving nothing at the first failure; periodText calls it for both ends.
std::optional<std::string> isoPeriodDate(std::string_view stored) {
  while (!stored.empty() && stored.front() == ' ') stored.remove_prefix(1);
  while (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  // The loop goes one step past the end so that the last field is closed too; the size test comes
  // first, so that step reads no character.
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
    // The length limit keeps a value at 9999 or less, so the sum below cannot overflow.
    if (field.empty() || field.size() > longest || (f == 2 && field.size() == 3)) return std::nullopt;
    for (const char c : field) {
      if (c < '0' || c > '9') return std::nullopt;
      values[f] = values[f] * 10 + (c - '0');
    }
  }
  const tool::CalendarDate date{
      .year = fields[2].size() <= 2 ? tool::windowYear(values[2], tool::kDefaultFirstYear) : values[2],
      .month = values[0],
      .day = values[1]};
  // The month is tested before daysInMonth is asked about it.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > tool::daysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return tool::isoDate(date);
}

std::string periodText(const std::string& start, const std::string& end) {
  std::string text = "FOR " + fileUtf8Text(start) + " TO " + fileUtf8Text(end);
  const std::optional<std::string> isoStart = isoPeriodDate(start);
  const std::optional<std::string> isoEnd = isoPeriodDate(end);
  if (isoStart && isoEnd) text += " (" + *isoStart + " to " + *isoEnd + ")";
  return text;
}

}  // namespace lb::chart_image
