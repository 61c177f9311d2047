// Dates as inputs write them: a format such as %m/%d/%Y, and the forms of interchange files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/tool/calendar_date.h"

namespace lb::importing {

// The first year of the window that two-digit input years are read in (1980 to 2079).
inline constexpr int kInputFirstYear = 1980;

// `format` holds %m (month), %d (day), %Y (four-digit year), %y (two-digit year, read in
// the window from `firstYear`) and characters that must stand as they are; a month or a
// day may have one digit or two, a blank before it counting as nothing. Blanks around the
// text are dropped. None: anything else, or a date the calendar does not have.
std::optional<tool::CalendarDate> readDate(std::string_view text, std::string_view format, int firstYear);

// True when the format is made of the pieces readDate knows, each field once.
bool isDateFormat(std::string_view format);

// An interchange file's date, month first: "1/5/98", "01/05/1998", "1/ 5'02" (an
// apostrophe before a two-digit year puts it in the 2000s), "1-5-1998".
std::optional<tool::CalendarDate> readInterchangeDate(std::string_view text, int firstYear);

// "1-05-26": the month without a leading zero, the day and the year in two digits, as a
// report period is typed into FILEDATE.
std::string typedPeriodDate(const tool::CalendarDate& date);

// "26-01-05": the register's stored form.
std::string storedDate(const tool::CalendarDate& date);

}  // namespace lb::importing
