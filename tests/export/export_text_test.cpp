// Register text in UTF-8 on one line, amounts to the cent, and RFC 4180 quoting.
#include "export/export_text.h"

#include <gtest/gtest.h>

#include "export/csv_field.h"

namespace lb::exporting {
namespace {

TEST(FieldText, ConvertsCodePage437AndDropsThePadding) {
  using namespace std::string_literals;
  EXPECT_EQ(fieldText("CAF\x82 ROYAL   "), "CAFÉ ROYAL"s.replace(3, 2, "\xC3\xA9"));
  EXPECT_EQ(fieldText("  LEADING"), "  LEADING");
  EXPECT_EQ(fieldText("A\0\0\0"s), "A");             // a record past the end of its file
  EXPECT_EQ(fieldText("A\r\nB\tC\x7F"), "A  B C");   // control bytes are blanks
  EXPECT_EQ(fieldText("\xB0\xFF"), "\xE2\x96\x91");  // light shade; 255 is a blank
}

TEST(SingleLine, RunsOfBlanksBecomeOne) {
  EXPECT_EQ(singleLine("  ROOF REPAIR,   NEW  "), "ROOF REPAIR, NEW");
  EXPECT_EQ(singleLine("    "), "");
}

TEST(CentsText, RoundsAsThePicturesDo) {
  const std::pair<long double, const char*> cases[] = {
      {12.5L, "12.50"},
      {-100, "-100.00"},
      {0, "0.00"},
      {-0.0L, "0.00"},
      {-0.004L, "0.00"},
      {1.005L, "1.01"},
      {-1.005L, "-1.01"},
      {0.07L, "0.07"},
      {1234567.891L, "1234567.89"},
      {999999.995L, "1000000.00"},
      {1e20L, "100000000000000000000.00"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(centsText(amount), text) << static_cast<double>(amount);
}

TEST(AppendCsvField, QuotesOnlyWhatNeedsIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"PLAIN TEXT", "PLAIN TEXT"},
      {"", ""},
      {"A,B", "\"A,B\""},
      {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
      {"TWO\r\nLINES", "\"TWO\r\nLINES\""},
      {" SPACES ", " SPACES "},
  };
  for (const auto& [value, field] : cases) {
    std::string out = "x,";
    appendCsvField(out, value);
    EXPECT_EQ(out, std::string("x,") + field);
  }
}

}  // namespace
}  // namespace lb::exporting
