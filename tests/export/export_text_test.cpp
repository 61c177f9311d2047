// Register text in UTF-8 on one line, amounts to the cent, and RFC 4180 quoting.
#include "export/export_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "export/csv_field.h"
#include "shared/data/mbf.h"
#include "shared/number/number_text.h"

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

// The amount's text comes from the cents the reports count of it; held here to the plain
// rounding rule on register amounts of every size: whole cents, halves of a cent, and
// the values of random stored bytes.
TEST(CentsText, IsThePlainRoundingRuleOnEveryStoredAmount) {
  const auto plain = [](long double amount) {
    const RoundedDecimal r = roundDecimal(amount, 2);
    const bool zero = r.integer.empty() && r.fraction == "00";
    return std::string(r.negative && !zero ? "-" : "") + (r.integer.empty() ? "0" : r.integer) + "." + r.fraction;
  };
  std::mt19937_64 random(20260101);
  for (int i = 0; i < 200000; ++i) {
    const auto cents = static_cast<std::int64_t>(random() % 100'000'000'000'000ULL) - 50'000'000'000'000LL;
    MbfBytes bytes{};
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    bytes[7] = static_cast<std::uint8_t>(0x60 + random() % 0x50);  // magnitudes from about 1e-10 to 3e14
    for (const long double amount :
         {static_cast<long double>(cents) / 100, (static_cast<long double>(cents) + 0.5L) / 100,
          decodeMbf(encodeMbf(static_cast<long double>(cents) / 1000)), decodeMbf(bytes)}) {
      ASSERT_EQ(centsText(amount), plain(amount)) << static_cast<double>(amount);
    }
  }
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
