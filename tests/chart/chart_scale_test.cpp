// The stepped scale that LBGRAPH and lbchart share: rows per top, and the row of each magnitude.
#include <gtest/gtest.h>

#include "shared/chart/chart_scale.h"

namespace lb {
namespace {

ChartRun runOf(std::initializer_list<long double> amounts) {
  ChartRun run;
  for (long double a : amounts) run.entries.push_back(ChartEntry{.categoryNumber = 1, .amount = a});
  return run;
}

TEST(ChartScale, TheTopAndTheNumberOfRowsFollowTheLargestMagnitude) {
  struct Case {
    long double largest;
    long top;
    std::size_t rows;
  };
  for (const Case& c : {Case{10000, 10000, 47}, Case{10000.01L, 20000, 52}, Case{-20000, 20000, 52},
                        Case{20000.5L, 100000, 60}, Case{100001, 200000, 65}, Case{200001, 1000000, 70}}) {
    const ChartScale scale = placeOnScale(runOf({c.largest}));
    ASSERT_EQ(scale.rows.size(), c.rows) << static_cast<double>(c.largest);
    EXPECT_EQ(scale.rows.front().level, c.top) << static_cast<double>(c.largest);
    EXPECT_EQ(scale.rows.back().level, 5) << static_cast<double>(c.largest);
  }
  const ChartScale none = placeOnScale(ChartRun{});
  EXPECT_EQ(none.rows.size(), 47u);
  EXPECT_FALSE(none.placedBy(46));
}

TEST(ChartScale, EachEntryGoesToTheFirstRowWhoseLevelLessHalfItsStepIsBelowIt) {
  // In reading order: 4,500 (half a step below 5,000), 2.50, 4,501, a deposit of 120.50, 2.51, 4,501.
  const ChartRun run = runOf({4500, 2.5L, 4501, -120.5L, 2.51L, 4501});
  const ChartScale scale = placeOnScale(run);
  EXPECT_EQ(scale.order, (std::vector<std::size_t>{2, 5, 0, 3, 4, 1}));  // equal ones in reading order
  const auto levelOf = [&](std::size_t n) {
    return scale.rowOf[n] == ChartScale::kNoRow ? -1L : scale.rows[scale.rowOf[n]].level;
  };
  EXPECT_EQ(levelOf(0), 5000);
  EXPECT_EQ(levelOf(1), 5000);
  EXPECT_EQ(levelOf(2), 4000);
  EXPECT_EQ(levelOf(3), 100);
  EXPECT_EQ(levelOf(4), 5);
  EXPECT_EQ(levelOf(5), -1);        // 2.50 and less: no row
  EXPECT_FALSE(scale.placedBy(4));  // 10,000 to 6,000 stay empty
  EXPECT_TRUE(scale.placedBy(5));
}

}  // namespace
}  // namespace lb
