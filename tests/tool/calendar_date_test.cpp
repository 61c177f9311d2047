// Stored register dates read in the two-digit year window, and the dates that are none.
#include "shared/tool/calendar_date.h"

#include <gtest/gtest.h>

namespace lb::tool {
namespace {

// The window is the hundred years from firstYear, so two digits below its own fall in the next
// century: from 1980, "80" is 1980 and "79" is 2079; from 1950, "49" is 2049. A blank in front of
// a single digit counts as a zero, and slashes separate as well as hyphens.
TEST(ReadStoredDate, ReadsTheYearInItsWindow) {
  struct Case {
    const char* stored;
    int firstYear;
    CalendarDate date;
  } const cases[] = {
      {"82-02-15", 1980, {1982, 2, 15}}, {"80-01-01", 1980, {1980, 1, 1}},   {"99-12-31", 1980, {1999, 12, 31}},
      {"00-01-01", 1980, {2000, 1, 1}},  {"79-12-31", 1980, {2079, 12, 31}}, {"26-03-07", 1980, {2026, 3, 7}},
      {"49-06-30", 1950, {2049, 6, 30}}, {"50-06-30", 1950, {1950, 6, 30}},  {"82- 2- 5", 1980, {1982, 2, 5}},
      {" 5-10-01", 1980, {2005, 10, 1}}, {"84-02-29", 1980, {1984, 2, 29}},  {"00-02-29", 1980, {2000, 2, 29}},
      {"82/02/15", 1980, {1982, 2, 15}},
  };
  for (const Case& c : cases) {
    const auto date = readStoredDate(c.stored, c.firstYear);
    // Stops the test here, since reading *date from an empty optional would be undefined.
    ASSERT_TRUE(date.has_value()) << c.stored;
    EXPECT_EQ(*date, c.date) << c.stored << " from " << c.firstYear;
  }
}

// A blank behind a digit, as in "82-1 -05", is refused, though one in front is read.
TEST(ReadStoredDate, RefusesWhatIsNoDate) {
  // 1900 was no leap year; blanks, letters, month 13, day 0 and a day the month lacks.
  const std::pair<const char*, int> cases[] = {
      {"00-02-29", 1900}, {"        ", 1980}, {"8X-01-01", 1980}, {"82-13-01", 1980},
      {"82-00-10", 1980}, {"82-01-00", 1980}, {"82-04-31", 1980}, {"82-02-29", 1980},
      {"82-1 -05", 1980}, {"82-01", 1980},    {"", 1980},
  };
  for (const auto& [stored, firstYear] : cases) {
    EXPECT_FALSE(readStoredDate(stored, firstYear).has_value()) << '"' << stored << '"';
  }
}

// A one-digit month and day make a missing zero show.
TEST(CalendarDateForms, PadWithZeros) {
  const CalendarDate date{2005, 1, 9};
  EXPECT_EQ(slashDate(date), "2005/01/09");
  EXPECT_EQ(isoDate(date), "2005-01-09");
  EXPECT_EQ(monthFirstDate(date), "01/09/2005");
}

}  // namespace
}  // namespace lb::tool
