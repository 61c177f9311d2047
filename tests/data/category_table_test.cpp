// Loading the 71 category texts of a category file, labels or names.
#include "shared/data/category_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace lb {
namespace {

// A category file of `lines` lines: entry k holds "LABEL k", "NAME k" and "X",
// except entry 1, whose label begins with a space and holds a comma.
std::string categoryFile(int lines) {
  std::string bytes;
  for (int n = 1; n <= lines; ++n) {
    const int entry = (n + 2) / 3;
    std::string line;
    // The remainder gives the line's place in its entry: 1 for the label, 2 for the name, 0 for
    // the third line.
    switch (n % 3) {
      case 1: line = entry == 1 ? " Food, dining" : "LABEL " + std::to_string(entry); break;
      case 2: line = "NAME " + std::to_string(entry); break;
      default: line = "X"; break;
    }
    bytes += line + "\r\n";
  }
  return bytes;
}

// Builds a table from such a file held in memory. With fewer than 213 lines load throws, and the
// error passes through to the test.
CategoryTable loaded(int lines, CategoryTable::Field field) {
  CategoryTable table;
  const auto input = lineInputFromBytes(categoryFile(lines));
  table.load(*input, field);
  return table;
}

// 213 lines are 71 entries of three. Entry 1 shows that a label is taken as a whole line: its
// leading blank is kept and the comma does not split it.
TEST(CategoryTable, KeepsTheLabelOfEachEntryWhole) {
  const CategoryTable table = loaded(213, CategoryTable::Field::Label);
  EXPECT_EQ(table.lookup(1), " Food, dining");
  EXPECT_EQ(table.lookup(2), "LABEL 2");
  EXPECT_EQ(table.lookup(71), "LABEL 71");
}

TEST(CategoryTable, KeepsTheNameOfEachEntry) {
  const CategoryTable table = loaded(213, CategoryTable::Field::Name);
  EXPECT_EQ(table.lookup(1), "NAME 1");
  EXPECT_EQ(table.lookup(71), "NAME 71");
}

// A code without an entry gives an empty text, not an error, so callers may look up a code without
// checking its range. A table that was never loaded answers the same way for code 1.
TEST(CategoryTable, CodesOutside1To71AreEmpty) {
  const CategoryTable table = loaded(213, CategoryTable::Field::Label);
  for (int code : {0, 72, 75, -1, 32767}) EXPECT_EQ(table.lookup(code), "") << code;
  EXPECT_EQ(CategoryTable().lookup(1), "");
}

// Only the third line of entry 71 is lacking, so every label could be read, yet the load fails.
// The table first holds names and the failing load asks for labels; had it stored entries as it
// read them, lookup(1) would now give " Food, dining".
TEST(CategoryTable, AFileOf212LinesFailsAndLeavesTheTableAsItWas) {
  CategoryTable table = loaded(213, CategoryTable::Field::Name);
  const auto input = lineInputFromBytes(categoryFile(212));
  try {
    table.load(*input, CategoryTable::Field::Label);
    ADD_FAILURE();
  } catch (const LbError& e) {
    EXPECT_EQ(e.errorNumber(), ErrorNumber::InputPastEnd);
  }
  EXPECT_EQ(table.lookup(1), "NAME 1");
  EXPECT_EQ(table.lookup(70), "NAME 70");
}

TEST(CategoryTable, ReadsOnly213LinesOfALongerFile) {
  const auto input = lineInputFromBytes(categoryFile(216));
  CategoryTable table;
  table.load(*input, CategoryTable::Field::Label);
  EXPECT_EQ(input->readLine(), "LABEL 72");
}

}  // namespace
}  // namespace lb

namespace lb {
namespace {

// Entries "C1", "C2", ... with the k-th label replaced by `marker` (0: no marker).
std::string chartCategoryFile(int entries, int markerAt, const std::string& marker = "|") {
  std::string bytes;
  for (int k = 1; k <= entries; ++k) {
    // Entries count from 1, so a markerAt of 0 matches none of them.
    const std::string label = k == markerAt ? marker : "C" + std::to_string(k);
    bytes += label + "\r\nName\r\nX\r\n";
  }
  return bytes;
}

// The marker itself is not counted: at entry 4 it gives 3, at entry 1 it gives 0. With 80 entries
// the count stops at 71 before the marker at 75 is reached. Text after the bar does not matter, so
// "|END" stops the count too, but " |" is an ordinary label.
TEST(CountCategories, StopsAtTheFirstLabelThatBeginsWithABar) {
  struct Case {
    int entries;
    int markerAt;
    std::string marker;
    int count;
    // Gives the " |" case its end. Without a real bar or 71 entries the count would run off the
    // end of the file and throw.
    bool barAfter = false;  // one more entry "|" after the others
  };
  const Case cases[] = {
      {.entries = 12, .markerAt = 4, .marker = "|", .count = 3},
      {.entries = 13, .markerAt = 13, .marker = "|END", .count = 12},
      {.entries = 71, .markerAt = 0, .marker = "|", .count = 71},
      {.entries = 80, .markerAt = 75, .marker = "|", .count = 71},                  // at most 71 are read
      {.entries = 6, .markerAt = 2, .marker = " |", .count = 6, .barAfter = true},  // the bar must come first
      {.entries = 5, .markerAt = 1, .marker = "|", .count = 0},
  };
  for (const Case& c : cases) {
    std::string bytes = chartCategoryFile(c.entries, c.markerAt, c.marker);
    if (c.barAfter) bytes += "|\r\nn\r\nx\r\n";
    const auto input = lineInputFromBytes(bytes);
    EXPECT_EQ(countCategories(*input), c.count) << c.entries << " entries, marker at " << c.markerAt;
  }
}

// With no marker, the count goes on into the third entry and finds its second and third lines
// lacking. It must throw rather than return 2 or 3.
TEST(CountCategories, AFileShorterThanItsEntriesFails) {
  // Two whole entries and the label of a third, no marker.
  const auto input = lineInputFromBytes("A\r\nn\r\nx\r\nB\r\nn\r\nx\r\nC\r\n");
  EXPECT_THROW(countCategories(*input), LbError);
}

// Reading stops after the number of entries asked for, so the lone "|" with no lines after it does
// no harm. Every entry read must have all three lines: "A" and "n" alone throw even though the
// label is there. With Field::Name the second lines are returned, blanks included.
TEST(ReadLabels, TakesTheFirstLineOfEachOfTheFirstEntries) {
  const auto input = lineInputFromBytes(" Food, dining\r\nn\r\nx\r\nB\r\nn\r\nx\r\n|\r\n");
  EXPECT_EQ(readLabels(*input, 2), (std::vector<std::string>{" Food, dining", "B"}));
  const auto shortInput = lineInputFromBytes("A\r\nn\r\n");
  EXPECT_THROW(readLabels(*shortInput, 1), LbError);
  const auto names = lineInputFromBytes(" Food, dining\r\n Meals out \r\nx\r\nB\r\nBooks\r\nx\r\n|\r\n");
  EXPECT_EQ(readEntryLines(*names, 2, CategoryTable::Field::Name), (std::vector<std::string>{" Meals out ", "Books"}));
}

}  // namespace
}  // namespace lb
