// The chart's layout from the category count, and the column of a category number.
#include "shared/chart/chart_run.h"

#include <gtest/gtest.h>

#include "support/expect_error.h"

namespace lb {
namespace {

TEST(SetCategoryCount, SpacingAndWidthFollowFromTheCount) {
  struct Case {
    int count, spacing, width;
  };
  // Spacing is 72 divided by the count, rounded down, and the width runs from the first column to
  // the last: 20 categories give 72 / 20 = 3 and 19 * 3 + 1 = 58.
  const Case cases[] = {{1, 72, 1},  {2, 36, 37}, {3, 24, 49}, {12, 6, 67}, {20, 3, 58},
                        {24, 3, 70}, {36, 2, 71}, {37, 1, 37}, {71, 1, 71}};
  for (const Case& c : cases) {
    ChartRun run;
    setCategoryCount(run, c.count);
    EXPECT_EQ(run.columnSpacing, c.spacing) << c.count;
    EXPECT_EQ(run.chartWidth, c.width) << c.count;
  }
}

TEST(SetCategoryCount, NoCategoriesHaveNoLayout) {
  ChartRun run;
  EXPECT_LB_ERROR(setCategoryCount(run, 0), ErrorNumber::IllegalFunctionCall);
  EXPECT_LB_ERROR(setCategoryCount(run, 72), ErrorNumber::IllegalFunctionCall);
  // A refused count leaves the spacing at its starting value.
  EXPECT_EQ(run.columnSpacing, 0);
}

TEST(ChartColumn, OnlyWholeCategoryNumbersOfTheFileHaveAColumn) {
  ChartRun run;
  setCategoryCount(run, 12);
  struct Case {
    long double category;
    int column;
  };
  // With spacing 6, category n stands in column (n - 1) * 6 + 1, so 12 gives 67. Column 0 means
  // none: the number is outside 1 to 12 or not whole.
  const Case cases[] = {{1, 1}, {2, 7}, {12, 67}, {0, 0}, {-0.0L, 0}, {13, 0}, {2.5L, 0}, {-3, 0}, {1e400L, 0}};
  for (const Case& c : cases) EXPECT_EQ(chartColumn(run, c.category), c.column) << c.category;
}

}  // namespace
}  // namespace lb
