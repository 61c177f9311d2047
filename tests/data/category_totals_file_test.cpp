// The category totals file: its exact bytes, reading it back, and failing drives.
#include "shared/data/category_totals_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "support/case_names.h"
#include "support/expect_error.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// A category code and its subtotal, written as two lines of the file.
struct Entry {
  int code;
  long double subtotal;
};

// What goes into the writer, and every byte the file must then hold.
struct BytesCase {
  const char* what;
  std::vector<Entry> entries;
  const char* startDate;
  const char* endDate;
  std::string expected;
};

class CategoryTotalsBytes : public testing::TestWithParam<BytesCase> {};

// Follows the writer's order of calls: the entries, the trailer, then close, after which the file
// is read. The writer adds the extension itself, so the name HOUSE gives HOUSE.CTD.
TEST_P(CategoryTotalsBytes, WritesEntriesThenTheTrailer) {
  const BytesCase& c = GetParam();
  TempDrives temp;
  CategoryTotalsWriter writer(temp.drives(), 'B', "HOUSE");
  for (const Entry& e : c.entries) writer.writeCategoryTotal(e.code, e.subtotal);
  writer.finishCategoryTotals(c.startDate, c.endDate);
  writer.close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.CTD"), c.expected);
}

// Numbers of an entry carry a blank or a minus sign in front and a blank behind. They have no zero
// before the point and no needless decimals: 120.50 becomes " 120.5 " and 0.25 becomes " .25 ".
// One third is cut to sixteen digits. The trailer's 72 and 73 have no blanks around them, and the
// dates are written as passed in, commas and outer blanks included. The trailer is there even when
// no entry is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryTotalsBytes,
    testing::Values(
        BytesCase{"two categories",
                  {{3, 120.50L}, {12, -40.00L}},
                  "1-1-82",
                  "12-31-82",
                  " 3 \r\n 120.5 \r\n 12 \r\n-40 \r\n72\r\n73\r\n1-1-82\r\n12-31-82\r\nX\r\n"},
        BytesCase{"no category: the trailer alone", {}, "2-15-82", "3-1-82", "72\r\n73\r\n2-15-82\r\n3-1-82\r\nX\r\n"},
        BytesCase{"zero, code 0, a fraction below 1, sixteen digits",
                  {{0, 0}, {5, 0.25L}, {6, -0.5L}, {7, 12345678901234.56L}, {8, 1.0L / 3}},
                  "1",
                  "2",
                  " 0 \r\n 0 \r\n 5 \r\n .25 \r\n 6 \r\n-.5 \r\n 7 \r\n 12345678901234.56 \r\n"
                  " 8 \r\n .3333333333333333 \r\n72\r\n73\r\n1\r\n2\r\nX\r\n"},
        // A code-72 entry would read as the end marker: the categories after it and
        // the period would be lost. Codes 73 to 75 read as what they are.
        BytesCase{"code 72 gets no entry",
                  {{71, 9}, {72, 15.5L}, {73, 2}},
                  "1-1-82",
                  "12-31-82",
                  " 71 \r\n 9 \r\n 73 \r\n 2 \r\n72\r\n73\r\n1-1-82\r\n12-31-82\r\nX\r\n"},
        BytesCase{
            "dates exactly as held", {}, " 1-1-82 ", "12,31,82  ", "72\r\n73\r\n 1-1-82 \r\n12,31,82  \r\nX\r\n"}),
    [](const auto& info) { return ::lb::test::caseName(info.index, info.param.what); });

// Reads on until nextItem gives nullopt, so the trailer's lines are in the result as well.
std::vector<std::string> allItems(CategoryTotalsReader& reader) {
  std::vector<std::string> items;
  while (std::optional<std::string> item = reader.nextItem()) items.push_back(std::move(*item));
  return items;
}

// Four entries make items 0 to 7, code and subtotal by turns. The trailer follows: 72 at 8, 73 at
// 9, the dates at 10 and 11, and X at 12. The reader gets the name in lower case and must still
// find the file.
TEST(CategoryTotalsFile, ReadsBackWhatWasWritten) {
  TempDrives temp;
  const std::vector<Entry> entries{{1, 1234.56L}, {2, -0.01L}, {4, 0}, {9, 1e20L}};
  CategoryTotalsWriter writer(temp.drives(), 'C', "HOUSE");
  for (const Entry& e : entries) writer.writeCategoryTotal(e.code, e.subtotal);
  writer.finishCategoryTotals(" 1-1-82", "12-31-82 ");
  writer.close();

  CategoryTotalsReader reader(temp.drives(), 'C', "house");
  const std::vector<std::string> items = allItems(reader);
  ASSERT_EQ(items.size(), entries.size() * 2 + 5);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_FALSE(isCategoryTotalsEndMarker(items[2 * i]));
    EXPECT_EQ(categoryTotalsNumber(items[2 * i]), entries[i].code);
    // An exact comparison, without tolerance: -0.01 and 1e20 must come back from their text as the
    // very same long double.
    EXPECT_EQ(categoryTotalsNumber(items[2 * i + 1]), entries[i].subtotal) << items[2 * i + 1];
  }
  EXPECT_TRUE(isCategoryTotalsEndMarker(items[8]));
  EXPECT_EQ(items[10], " 1-1-82");
  EXPECT_EQ(items[11], "12-31-82 ");
  EXPECT_EQ(items[12], "X");
  EXPECT_EQ(reader.nextItem(), std::nullopt);
}

// The number is taken from the front of the item and the rest ignored, so "2-15-82" is 2 and
// "12E2X" is 1200; an item with no number at its front is 0. The end marker is judged by value,
// not spelling: "7.2E1" counts as 72, while 72.5 and -72 do not.
TEST(CategoryTotalsFile, ItemsAsNumbers) {
  struct Case {
    const char* item;
    long double number;
    bool endMarker;
  };
  for (const Case& c :
       {Case{" 72 ", 72, true}, Case{"72", 72, true}, Case{"  72", 72, true}, Case{" 73 ", 73, false},
        Case{"-72 ", -72, false}, Case{" 72.5 ", 72.5L, false}, Case{"X", 0, false}, Case{"", 0, false},
        Case{"-.5 ", -0.5L, false}, Case{"2-15-82", 2, false},
        // Exponents, as files written by other programs hold large and tiny values.
        Case{"7.2E1", 72, true}, Case{" 72E0 ", 72, true}, Case{" 1E4 ", 10000, false}, Case{"2.5D+3", 2500, false},
        Case{"-15e-1", -1.5L, false}, Case{" 5.5D-17 ", 5.5e-17L, false}, Case{"3E", 3, false}, Case{"3E+", 3, false},
        Case{"12E2X", 1200, false}, Case{"1E-99999", 0, false}}) {
    EXPECT_EQ(categoryTotalsNumber(c.item), c.number) << c.item;
    EXPECT_EQ(isCategoryTotalsEndMarker(c.item), c.endMarker) << c.item;
  }
}

// The reader returns what is there without asking for a trailer, and the last "-7" counts as an
// item though no line end follows it.
TEST(CategoryTotalsFile, ReadsFilesWrittenElsewhere) {
  TempDrives temp;
  // A file cut off after an entry (a report broken off) and without a last line end.
  temp.writeFile('B', "old.ctd", " 3 \r\n 12.5 \r\n 4 \r\n-7");
  CategoryTotalsReader reader(temp.drives(), 'B', "OLD");
  EXPECT_EQ(allItems(reader), (std::vector<std::string>{" 3 ", " 12.5 ", " 4 ", "-7"}));
}

// The old content is far longer than the new, so leftover bytes would show behind the X. The file
// also keeps its lower-case name; no second file HOUSE.CTD appears beside it.
TEST(CategoryTotalsFile, ANewReportReplacesTheOlderFile) {
  TempDrives temp;
  temp.writeFile('B', "house.ctd", std::string(500, 'Z'));
  CategoryTotalsWriter writer(temp.drives(), 'B', "HOUSE");
  writer.finishCategoryTotals("A", "B");
  writer.close();
  EXPECT_EQ(temp.fileNames('B'), std::vector<std::string>{"house.ctd"});
  EXPECT_EQ(temp.readFile('B', "house.ctd"), "72\r\n73\r\nA\r\nB\r\nX\r\n");
}

// The fault hits the first write after failAt, which belongs to the second entry. Neither its code
// nor its subtotal reaches the file, the first entry remains, and close adds no trailer on its
// own.
TEST(CategoryTotalsFile, EntriesWrittenBeforeAnErrorStayWithoutTrailer) {
  TempDrives temp;
  FaultyDrives drives(temp.drives());
  CategoryTotalsWriter writer(drives, 'B', "HOUSE");
  writer.writeCategoryTotal(1, 10);
  drives.failAt(FaultyDrives::Op::Write, 1, ErrorNumber::DiskFull);
  EXPECT_LB_ERROR(writer.writeCategoryTotal(2, 20), ErrorNumber::DiskFull);
  writer.close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.CTD"), " 1 \r\n 10 \r\n");
}

// Errors show up in the constructors already: a drive that is not ready, a name with a path in it,
// and a file to read that does not exist. Drive C works in this setup, so the later errors there
// come from the name or from the planted faults.
TEST(CategoryTotalsFile, Failures) {
  TempDrives temp("B");
  EXPECT_LB_ERROR(CategoryTotalsWriter(temp.drives(), 'B', "HOUSE"), ErrorNumber::DiskNotReady);
  EXPECT_LB_ERROR(CategoryTotalsWriter(temp.drives(), 'C', "../HOUSE"), ErrorNumber::BadFileName);
  EXPECT_LB_ERROR(CategoryTotalsReader(temp.drives(), 'C', "NONE"), ErrorNumber::FileNotFound);

  FaultyDrives drives(temp.drives());
  drives.failAt(FaultyDrives::Op::Open, 1, ErrorNumber::DiskWriteProtected);
  // The planted fault strikes once, which is why the same drives can open the file just below.
  EXPECT_LB_ERROR(CategoryTotalsWriter(drives, 'C', "HOUSE"), ErrorNumber::DiskWriteProtected);

  CategoryTotalsWriter writer(drives, 'C', "HOUSE");
  // A failed close still gives the file up. Later writes then report BadFileNumber instead of the
  // disk error.
  drives.failAt(FaultyDrives::Op::Close, 1, ErrorNumber::DiskFull);
  EXPECT_LB_ERROR(writer.close(), ErrorNumber::DiskFull);
  writer.close();  // already given up: nothing more to close
  EXPECT_LB_ERROR(writer.writeCategoryTotal(1, 1), ErrorNumber::BadFileNumber);
  EXPECT_LB_ERROR(writer.finishCategoryTotals("A", "B"), ErrorNumber::BadFileNumber);
}

}  // namespace
}  // namespace lb
