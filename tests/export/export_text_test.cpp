// Register text on one line, and RFC 4180 quoting.
#include "export/single_line.h"

#include <gtest/gtest.h>

#include <utility>

#include "export/csv_field.h"

namespace lb::exporting {
namespace {

TEST(SingleLine, RunsOfBlanksBecomeOne) {
  // Blanks at both ends go entirely, and a text of blanks alone becomes empty.
  EXPECT_EQ(singleLine("  ROOF REPAIR,   NEW  "), "ROOF REPAIR, NEW");
  EXPECT_EQ(singleLine("    "), "");
}

TEST(AppendCsvField, QuotesOnlyWhatNeedsIt) {
  // A comma, quote or line break calls for quoting, and inner quotes are doubled. Blanks at the
  // ends do not.
  const std::pair<const char*, const char*> cases[] = {
      {"PLAIN TEXT", "PLAIN TEXT"},
      {"", ""},
      {"A,B", "\"A,B\""},
      {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
      {"TWO\r\nLINES", "\"TWO\r\nLINES\""},
      {" SPACES ", " SPACES "},
  };
  for (const auto& [value, field] : cases) {
    // Starts with text already in it to show that the field is appended.
    std::string out = "x,";
    appendCsvField(out, value);
    EXPECT_EQ(out, std::string("x,") + field);
  }
}

}  // namespace
}  // namespace lb::exporting
