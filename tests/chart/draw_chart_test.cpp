// The chart's lines from a chart run: scale, rows, marks, leaders, bars, labels, texts.
#include "chart/draw_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lb {
namespace {

struct Entry {
  long double category;
  long double amount;
  char symbol = '*';
};

ChartRun chartRun(int categoryCount, int filesRead, const std::vector<Entry>& entries) {
  ChartRun run;
  setCategoryCount(run, categoryCount);
  run.filesRead = filesRead;
  for (const Entry& e : entries) {
    run.entries.push_back(ChartEntry{.categoryNumber = e.category, .amount = e.amount, .symbol = e.symbol});
  }
  run.periodStart = "1-1-26";
  run.periodEnd = "12-31-26";
  return run;
}

std::vector<std::string> fileLines(const std::vector<ChartLine>& lines) {
  std::vector<std::string> out;
  for (const ChartLine& l : lines) {
    if (l.inFile) out.push_back(l.file);
  }
  return out;
}

// The chart rows of the file: between the period line and the seven label rows,
// the space line, the legend and the creation line.
std::vector<std::string> rows(const ChartRun& run, const std::vector<std::string>& labels = {}) {
  const std::vector<std::string> file = fileLines(drawChart(run, labels));
  return {file.begin() + 2, file.end() - 10};
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A row: the level as "######" shows it, "|", a blank, the cells, a blank.
std::string row(const std::string& level, const std::string& cells) { return level + "| " + cells + " "; }

TEST(DrawChart, TheScaleFollowsTheLargestMagnitude) {
  struct Case {
    long double largest;
    std::vector<std::string> firstLevels;
    std::size_t rowCount;
  };
  const Case cases[] = {
      {2.5, {" 10000", "  9000"}, 47},
      {10000, {" 10000", "  9000"}, 47},
      {-10000.01L, {" 20000", " 18000", " 16000", " 14000", " 12000", " 10000", "  9000"}, 52},
      {100000, {"100000", " 90000"}, 60},
      {100000.01L, {"200000", "180000", "160000", "140000", "120000", "100000", " 90000"}, 65},
      {1e9, {"%1000000", "900000"}, 70},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> r = rows(chartRun(1, 3, {{1, c.largest}}));
    EXPECT_EQ(r.size(), c.rowCount) << c.largest;
    for (std::size_t i = 0; i < c.firstLevels.size() && i < r.size(); ++i) {
      EXPECT_EQ(r[i].substr(0, r[i].find('|')), c.firstLevels[i]) << c.largest << " row " << i;
    }
  }
  // The levels of the top 10,000, from the top down to 5.
  const std::vector<std::string> r = rows(chartRun(1, 3, {}));
  std::vector<std::string> levels;
  levels.reserve(r.size());
  for (const std::string& line : r) levels.push_back(line.substr(0, 6));
  EXPECT_EQ(levels,
            (std::vector<std::string>{" 10000", "  9000", "  8000", "  7000", "  6000", "  5000", "  4000", "  3000",
                                      "  2000", "  1900", "  1800", "  1700", "  1600", "  1500", "  1400", "  1300",
                                      "  1200", "  1100", "  1000", "   950", "   900", "   850", "   800", "   750",
                                      "   700", "   650", "   600", "   550", "   500", "   450", "   400", "   350",
                                      "   300", "   250", "   200", "   150", "   100", "    90", "    80", "    70",
                                      "    60", "    50", "    40", "    30", "    20", "    10", "     5"}));
  // 1,000,000 then 200,000 and 150,000 by 50,000.
  const std::vector<std::string> top = rows(chartRun(1, 3, {{1, 300000}}));
  EXPECT_EQ(top[7].substr(0, 7), "300000|");
  EXPECT_EQ(top[8].substr(0, 7), "200000|");
  EXPECT_EQ(top[9].substr(0, 7), "150000|");
  EXPECT_EQ(top[10].substr(0, 7), "100000|");
}

TEST(DrawChart, ChartsWithoutABarShowOnlyEmptyRows) {
  // Nothing above 2.50, and no entry at all: every row "level| ", no dotted row.
  for (const ChartRun& run : {chartRun(12, 1, {{1, 2.5}, {2, -1}}), chartRun(12, 1, {})}) {
    const std::vector<std::string> r = rows(run);
    ASSERT_EQ(r.size(), 47u);
    for (const std::string& line : r) EXPECT_EQ(line.substr(6), "| ") << line;
    EXPECT_EQ(r.back(), "     5| ");
  }
}

TEST(DrawChart, AnEntryIsMarkedInTheRowNearestItsMagnitude) {
  // Two categories: columns 1 and 37. 4,500 lies half a step below 5,000: row 4,000.
  const std::vector<std::string> r = rows(chartRun(2, 3, {{1, 4500, 'a'}, {2, 4501, 'b'}}));
  EXPECT_EQ(r[4], "  6000| ");
  EXPECT_EQ(r[5], row("  5000", blanks(36) + "#"));
  EXPECT_EQ(r[6], row("  4000", "#" + blanks(35) + "b"));
  EXPECT_EQ(r[7], row("  3000", "a" + blanks(35) + "b"));
  // Before the first mark the rows are empty; the bottom row shows the bars with dots.
  EXPECT_EQ(r[0], " 10000| ");
  EXPECT_EQ(
      r.back(), "     5|.a\b." + [] {
        std::string cells;
        for (int i = 0; i < 35; ++i) cells += " \b.";
        return cells;
      }() + "b\b. ");
}

TEST(DrawChart, LeadersRunLeftWithOneOrTwoFilesOnly) {
  // 71 categories, one column each. Column 8 marked first: leader on 7, 5, 3, 1. Then column 4: its leader on 3
  // stops at once. Then column 6: 5 is taken, no leader.
  const std::vector<Entry> entries = {{8, 9000}, {4, 9000}, {6, 9000}};
  EXPECT_EQ(rows(chartRun(71, 1, entries))[1], row("  9000", "- -#-#-#" + blanks(63)));
  EXPECT_EQ(rows(chartRun(71, 2, entries))[1], row("  9000", "- -#-#-#" + blanks(63)));
  EXPECT_EQ(rows(chartRun(71, 3, entries))[1], row("  9000", "   # # #" + blanks(63)));
  // A leader passes between the dashes of one that uses the other cells.
  const std::vector<Entry> between = {{10, 9000}, {9, 9000}};
  EXPECT_EQ(rows(chartRun(71, 1, between))[1], row("  9000", "--------##" + blanks(61)));
  // Under a mark the column shows the bar; a later leader over it shows the bar too.
  const std::vector<Entry> bar = {{2, 9000, 'x'}, {5, 8000, 'y'}};
  EXPECT_EQ(rows(chartRun(71, 1, bar))[2], row("  8000", " x -#" + blanks(66)));
}

TEST(DrawChart, EntriesOfOneCategoryShareItsColumn) {
  // The larger one's "#" on top, its symbol down to the smaller one's "#", then the
  // smaller one's symbol.
  const std::vector<std::string> r = rows(chartRun(12, 3, {{3, 2000, 'c'}, {3, -8000, 'd'}}));
  const std::string before = blanks(12);
  const std::string after = blanks(54);
  EXPECT_EQ(r[2], row("  8000", before + "#" + after));
  EXPECT_EQ(r[3], row("  7000", before + "d" + after));
  EXPECT_EQ(r[7], row("  3000", before + "d" + after));
  EXPECT_EQ(r[8], row("  2000", before + "#" + after));
  EXPECT_EQ(r[9], row("  1900", before + "c" + after));
}

TEST(DrawChart, AnEntryWithoutAColumnIsPassedButDrawsNothing) {
  // Category 0, one past the count, and one that is not whole: each takes its row
  // like any entry (the rows below are whole rows), and writes nowhere.
  for (long double category : {0.0L, 13.0L, 2.5L, -1.0L, 1e400L}) {
    const std::vector<std::string> r = rows(chartRun(12, 1, {{category, 9000}, {1, 5000, 'k'}}));
    EXPECT_EQ(r[0], " 10000| ") << category;
    EXPECT_EQ(r[1], row("  9000", blanks(67))) << category;
    EXPECT_EQ(r[5], row("  5000", "#" + blanks(66))) << category;
  }
}

TEST(DrawChart, LabelsAreWrittenDownwardsInTwoPositions) {
  const ChartRun run = chartRun(3, 1, {});
  const std::vector<std::string> file = fileLines(drawChart(run, {"FOOD", "X", ""}));
  const std::vector<std::string> labelRows(file.end() - 10, file.end() - 3);
  // Spacing 24: columns 1, 25 and 49.
  const std::string gap = blanks(23);
  EXPECT_EQ(labelRows, (std::vector<std::string>{
                           blanks(8) + "F" + gap + "!" + gap + "  ",
                           blanks(8) + "O" + gap + "!" + gap + "  ",
                           blanks(8) + "D" + gap + "!" + gap + "  ",
                           blanks(8) + " " + gap + "!" + gap + "  ",
                           blanks(8) + " " + gap + "X" + gap + "  ",
                           blanks(8) + " " + gap + " " + gap + "  ",
                           blanks(8) + " " + gap + "X" + gap + "  ",
                       }));
}

TEST(DrawChart, HeadingPeriodLegendAndCreationLine) {
  struct Case {
    std::string heading;
    int indent;
  };
  const Case cases[] = {{" ", 40}, {"AB", 39}, {"ABC", 39}, {std::string(39, 'H'), 21}, {std::string(40, 'H'), 20}};
  for (const Case& c : cases) {
    ChartRun run = chartRun(1, 1, {});
    run.heading = c.heading;
    run.legend = "";
    run.creationLine = "BY ME";
    const std::vector<ChartLine> lines = drawChart(run, {"A"});
    const std::vector<std::string> file = fileLines(lines);
    EXPECT_EQ(file[0], blanks(c.indent) + c.heading);
    EXPECT_EQ(file[1], blanks(c.indent) + "FOR 1-1-26 TO 12-31-26");
    EXPECT_EQ(file[file.size() - 3], " ");
    EXPECT_EQ(file[file.size() - 2], "    ");
    EXPECT_EQ(file.back(), "        BY ME");
    EXPECT_EQ(lines.back().screen, "          BY ME");
  }
}

TEST(DrawChart, TheScreenShowsAMarkForEveryExchangeOfTheOrdering) {
  // Magnitudes 1, 3, 2, -3: 3 passes 1; 2 passes 1; -3 passes 1 and 2 (not the equal 3).
  const ChartRun run = chartRun(4, 1, {{1, 1}, {2, 3}, {3, 2}, {4, -3}});
  const std::vector<ChartLine> lines = drawChart(run, {});
  EXPECT_FALSE(lines[0].inFile);
  EXPECT_EQ(lines[0].screen,
            "   *   "
            "   *   "
            "   *   "
            "   *   "
            " ");
  // The screen has a blank line after the period line, the file does not.
  EXPECT_EQ(lines[3].screen, "");
  EXPECT_FALSE(lines[3].inFile);
  EXPECT_EQ(drawChart(chartRun(4, 1, {{1, 3}, {2, 3}}), {})[0].screen, " ");
}

}  // namespace
}  // namespace lb
