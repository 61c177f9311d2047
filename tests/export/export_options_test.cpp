// lbexport's command line: names, drives, formats and what is refused.
#include "export/export_options.h"

#include <gtest/gtest.h>

namespace lb::exporting {
namespace {

// Feeds argument lists to parseExportOptions and looks at the ParsedOptions that comes back. A
// refusal is reported as text in its error field, so the accepting tests assert that this is empty
// before they read any option. The refusing test asks only that error is not empty and leaves the
// wording free.
TEST(ExportOptions, ReadsTheRegisterCategoryFileAndOptions) {
  const ParsedOptions p = parseExportOptions(
      {"-o", "out.qif", "c:house.lbd", "--format=qif", "b:cats", "--first-year", "1950", "--support-drive", "d"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.format, &kQifFormat);
  EXPECT_EQ(p.options.output, "out.qif");
  EXPECT_EQ(p.options.source.registerDrive, 'C');
  // The name is upper-cased and loses its ending, so c:house.lbd becomes drive C and HOUSE, while
  // the output path above is kept as typed.
  EXPECT_EQ(p.options.source.registerName, "HOUSE");
  EXPECT_EQ(p.options.source.categoryName, "CATS");
  EXPECT_EQ(p.options.source.categoryDrive, 'B');
  EXPECT_EQ(p.options.source.supportDrive, 'D');
  EXPECT_EQ(p.options.source.firstYear, 1950);
}

TEST(ExportOptions, DefaultsToTheJournalOfARegisterOnDriveA) {
  const ParsedOptions p = parseExportOptions({"HOUSE", "CATS.CDE"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.format, &kLedgerFormat);
  EXPECT_EQ(p.options.source.registerDrive, 'A');
  EXPECT_EQ(p.options.source.categoryName, "CATS");
  EXPECT_FALSE(p.options.source.categoryDrive.has_value());  // the support drive
  EXPECT_FALSE(p.options.output.has_value());
}

TEST(ExportOptions, RefusesBadNamesAndOptions) {
  // NINECHARS is one character over eight, and 82 is refused as a first year where 1950 passes
  // above.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"B:HOUSE", "CATS", "MORE"},
      {"M:HOUSE"},
      {"B:"},
      {"B:NINECHARS"},
      {"B:HO.USE"},
      {"B:..\\X"},
      {"B:HOUSE", "C:../CATS"},
      {"--format", "xml", "B:HOUSE"},
      {"--format"},
      {"--first-year", "82", "B:HOUSE"},
      {"--support-drive", "Z", "B:HOUSE"},
      {"-o", "", "B:HOUSE"},
      {"--frobnicate", "B:HOUSE"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    EXPECT_NE(parseExportOptions(args).error, "") << shown;
  }
}

}  // namespace
}  // namespace lb::exporting
