// Amounts, dates and CSV rows as inputs write them: the cases a bank's file or a ledger meets.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "import/inputs/amount_text.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/date_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

struct CentsCase {
  const char* text;
  bool decimalComma;
  std::optional<std::int64_t> cents;
};

TEST(ReadCents, TheFormsBanksAndLedgersWrite) {
  const CentsCase cases[] = {
      {"12.50", false, 1250},
      {"-12.5", false, -1250},
      {"+3", false, 300},
      {"12.50-", false, -1250},
      {"(1,234.56)", false, -123456},
      {"$1,000.00", false, 100000},
      {"$-45.10", false, -4510},
      {"-$45.10", false, -4510},
      {" .75 ", false, 75},
      {"1.234,56", true, 123456},
      {"1 234,56", true, 123456},
      {"-0,5", true, -50},
      {"0", false, 0},
      {"12.345", false, std::nullopt},
      {"1,23.00", false, std::nullopt},
      {"12,3x", false, std::nullopt},
      {"", false, std::nullopt},
      {"-", false, std::nullopt},
      {".", false, std::nullopt},
      {"1E3", false, std::nullopt},
      {"12345678901234", false, std::nullopt},
      {"1234567890123", false, 123456789012300},
      {"1,234.56", true, std::nullopt},
  };
  for (const CentsCase& c : cases) {
    const std::optional<Cents> read = readCents(c.text, c.decimalComma);
    EXPECT_EQ(read ? std::optional<std::int64_t>(read->count) : std::nullopt, c.cents) << c.text;
  }
}

TEST(ReadDate, FormatsWithOneOrTwoDigitFieldsAndRealDaysOnly) {
  using tool::CalendarDate;
  EXPECT_EQ(readDate("1/5/2026", "%m/%d/%Y", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readDate("05.01.2026", "%d.%m.%Y", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readDate("2026-01-05", "%Y-%m-%d", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readDate("01/05/79", "%m/%d/%y", 1980), (CalendarDate{2079, 1, 5}));
  EXPECT_EQ(readDate("01/05/80", "%m/%d/%y", 1980), (CalendarDate{1980, 1, 5}));
  EXPECT_EQ(readDate("02/29/2024", "%m/%d/%Y", 1980), (CalendarDate{2024, 2, 29}));
  for (const char* bad : {"02/29/2025", "13/01/2026", "00/10/2026", "1/5/26", "1-5-2026", "1/5/2026x", ""}) {
    EXPECT_EQ(readDate(bad, "%m/%d/%Y", 1980), std::nullopt) << bad;
  }
  EXPECT_TRUE(isDateFormat("%d.%m.%Y"));
  EXPECT_FALSE(isDateFormat("%d.%m"));
  EXPECT_FALSE(isDateFormat("%d.%m.%Y %H"));
}

TEST(ReadInterchangeDate, MonthFirstWithTheApostropheOfTheTwoThousands) {
  using tool::CalendarDate;
  EXPECT_EQ(readInterchangeDate("1/5'02", 1980), (CalendarDate{2002, 1, 5}));
  EXPECT_EQ(readInterchangeDate("1/ 5/98", 1980), (CalendarDate{1998, 1, 5}));
  EXPECT_EQ(readInterchangeDate("01/05/2026", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readInterchangeDate("1-5-1998", 1980), (CalendarDate{1998, 1, 5}));
  for (const char* bad : {"1/5/998", "1/32/98", "15", "1/5", "a/b/c"}) {
    EXPECT_EQ(readInterchangeDate(bad, 1980), std::nullopt) << bad;
  }
}

TEST(StoredForms, TheRegistersDateAndTheTypedPeriod) {
  EXPECT_EQ(storedDate({2026, 1, 5}), "26-01-05");
  EXPECT_EQ(typedPeriodDate({2026, 1, 5}), "1-05-26");
  EXPECT_EQ(typedPeriodDate({1999, 12, 31}), "12-31-99");
}

std::vector<std::vector<std::string>> fieldsOf(const std::vector<CsvRow>& rows) {
  std::vector<std::vector<std::string>> fields;
  fields.reserve(rows.size());
  for (const CsvRow& row : rows) fields.push_back(row.fields);
  return fields;
}

TEST(ReadCsvRows, QuotesSeparatorsLineBreaksAndTheLineEachRowStartsOn) {
  const auto rows = readCsvRows(
      "\xEF\xBB\xBF"
      "a,\"b,\"\"c\"\"\"\r\n\r\n\"two\nlines\",x\nlast,",
      {}, "in.csv");
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(fieldsOf(rows),
            (std::vector<std::vector<std::string>>{{"a", "b,\"c\""}, {"two\nlines", "x"}, {"last", ""}}));
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[2].line, 5);
}

TEST(ReadCsvRows, BackslashEscapesAndAnotherSeparator) {
  const auto rows = readCsvRows("\"a \\\"q\\\" b\";\" x\\n y\"\n", {.separator = ';', .backslashEscapes = true}, "in");
  EXPECT_EQ(fieldsOf(rows), (std::vector<std::vector<std::string>>{{"a \"q\" b", " x\n y"}}));
}

TEST(ReadCsvRows, AFileCutShortInsideQuotesNamesTheRowsLine) {
  try {
    readCsvRows("a,b\n1,\"open\n", {}, "bank.csv");
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_STREQ(e.what(), "bank.csv:2: the file ends inside a quoted field (is it cut short?)");
  }
  EXPECT_THROW(readCsvRows(std::string(kLongestRow + 2, 'x'), {}, "in"), tool::ToolFailure);
  EXPECT_THROW(readCsvRows(std::string(kMostFieldsInRow + 1, ','), {}, "in"), tool::ToolFailure);
}

TEST(ReadCsvRows, EveryCutOfAFileEitherReadsOrFailsAsAnImport) {
  const std::string text = "Date,Description,Amount\r\n01/02/2026,\"A, \"\"B\"\"\",-1.00\r\n01/03/2026,C,2\r\n";
  for (std::size_t n = 0; n <= text.size(); ++n) {
    try {
      readCsvRows(text.substr(0, n), {}, "in");
    } catch (const tool::ToolFailure&) {
    }
  }
}

}  // namespace
}  // namespace lb::importing
