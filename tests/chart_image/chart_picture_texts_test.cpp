// The chart picture's round axis, its money texts and its period dates.
#include <gtest/gtest.h>

#include "chart_image/money_text.h"
#include "chart_image/period_dates.h"
#include "chart_image/value_axis.h"

namespace lb::chart_image {
namespace {

TEST(LinearAxis, RoundStepsFromAFifthOfTheLargestUpToTheFirstMultipleAtOrAboveIt) {
  struct Case {
    long double largest;
    long double step;
    long double top;
  };
  // For 70975.53 a fifth is 14195.106, the next round step is 20000, and the first multiple that
  // reaches the value is 80000. One dollar more than 10000 lifts the fifth to 2000.2 and the step
  // to 5000. The step does not fall below 1, so even a largest value of 0 gets an axis with one
  // line.
  const Case cases[] = {
      {70975.53L, 20000, 80000}, {5553.95L, 2000, 6000}, {585.58L, 200, 600}, {5, 1, 5},
      {10000, 2000, 10000},      {10001, 5000, 15000},   {0.01L, 1, 1},       {0, 1, 1},
  };
  for (const Case& c : cases) {
    const ValueAxis axis = linearAxis(c.largest);
    EXPECT_EQ(axis.step, c.step) << static_cast<double>(c.largest);
    EXPECT_EQ(axis.top, c.top) << static_cast<double>(c.largest);
    EXPECT_GE(axis.lines(), 1);
    EXPECT_LE(axis.lines(), 5);
  }
}

// The sign is dropped. Rounding comes before the thousands marks are set, so 999.995 carries over
// into $1,000.00. Whole dollars have no dollar sign.
TEST(MoneyText, MagnitudeToTheCentWithThousandsMarks) {
  EXPECT_EQ(moneyText(5553.95L), "$5,553.95");
  EXPECT_EQ(moneyText(-70975.53L), "$70,975.53");
  EXPECT_EQ(moneyText(1234567.005L), "$1,234,567.01");  // half a cent away from zero, as the reports
  EXPECT_EQ(moneyText(0.5L), "$0.50");
  EXPECT_EQ(moneyText(999.995L), "$1,000.00");
  EXPECT_EQ(wholeDollarsText(20000), "20,000");
  EXPECT_EQ(wholeDollarsText(0), "0");
}

// Two-digit years from 80 belong to the 1900s and 79 to the 2000s.
TEST(PeriodDates, StoredDatesInIsoForm) {
  EXPECT_EQ(isoPeriodDate("1-31-26"), "2026-01-31");
  EXPECT_EQ(isoPeriodDate(" 12/5/82 "), "1982-12-05");
  EXPECT_EQ(isoPeriodDate("2-29-2024"), "2024-02-29");
  EXPECT_EQ(isoPeriodDate("1-1-79"), "2079-01-01");
  EXPECT_EQ(isoPeriodDate("1-1-80"), "1980-01-01");
  // Refused are days the calendar lacks (2025 is no leap year), a month 0 or 13, too few or too
  // many parts, letters and a three-digit year.
  for (const char* bad : {"", "2-29-25", "13-1-26", "1-32-26", "1-1", "1-1-2-6", "A-1-26", "1-1-126", "0-1-26"}) {
    EXPECT_FALSE(isoPeriodDate(bad)) << bad;
  }
  EXPECT_EQ(periodText("1-1-26", "1-31-26"), "FOR 1-1-26 TO 1-31-26 (2026-01-01 to 2026-01-31)");
  EXPECT_EQ(periodText("SOMETIME", "1-31-26"), "FOR SOMETIME TO 1-31-26");  // no ISO form for half a period
}

}  // namespace
}  // namespace lb::chart_image
