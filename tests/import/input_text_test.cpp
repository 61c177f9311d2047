// Amounts, dates, CSV rows and lines as inputs write them: the cases a bank's file or a ledger meets, in any pieces.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/inputs/amount_text.h"
#include "import/inputs/byte_source.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/date_text.h"
#include "import/inputs/input_encoding.h"
#include "import/inputs/input_lines.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// One amount text, the decimal sign it is read with, and the cents expected; nullopt means the
// text must be refused, not read as a nearby value.
struct CentsCase {
  const char* text;
  bool decimalComma;
  std::optional<std::int64_t> cents;
};

TEST(ReadCents, TheFormsBanksAndLedgersWrite) {
  // A third decimal ("12.345") or a group that is not three digits ("1,23.00") is refused, not
  // rounded or mended. Thirteen whole digits read and fourteen do not. The literal with \xC2\xA0,
  // a no-break space, is split in two because the hex escape would otherwise swallow the digits
  // after it.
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
      {"-4,50 \xE2\x82\xAC", true, -450},
      {"EUR 1.234,56", true, 123456},
      {"12.50 USD", false, 1250},
      {"1\xC2\xA0"
       "234,56",
       true, 123456},
      {"12.50 EURO", false, std::nullopt},
  };
  for (const CentsCase& c : cases) {
    const std::optional<Cents> read = readCents(c.text, c.decimalComma);
    // The count is unwrapped so that a refusal stays apart from an amount of 0, which "0" must
    // give.
    EXPECT_EQ(read ? std::optional<std::int64_t>(read->count) : std::nullopt, c.cents) << c.text;
  }
}

TEST(ReadDate, FormatsWithOneOrTwoDigitFieldsAndRealDaysOnly) {
  using tool::CalendarDate;
  EXPECT_EQ(readDate("1/5/2026", "%m/%d/%Y", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readDate("05.01.2026", "%d.%m.%Y", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readDate("2026-01-05", "%Y-%m-%d", 1980), (CalendarDate{2026, 1, 5}));
  // The last argument is the first year a two-digit year can mean: from 1980, "80" is 1980 and
  // "79" is 2079.
  EXPECT_EQ(readDate("01/05/79", "%m/%d/%y", 1980), (CalendarDate{2079, 1, 5}));
  EXPECT_EQ(readDate("01/05/80", "%m/%d/%y", 1980), (CalendarDate{1980, 1, 5}));
  EXPECT_EQ(readDate("02/29/2024", "%m/%d/%Y", 1980), (CalendarDate{2024, 2, 29}));
  // In turn: no leap year, month 13, month 0, two digits where %Y wants four, other separators,
  // text left over, and nothing at all.
  for (const char* bad : {"02/29/2025", "13/01/2026", "00/10/2026", "1/5/26", "1-5-2026", "1/5/2026x", ""}) {
    EXPECT_EQ(readDate(bad, "%m/%d/%Y", 1980), std::nullopt) << bad;
  }
  EXPECT_TRUE(isDateFormat("%d.%m.%Y"));
  // A format has to give day, month and year and nothing more: the first lacks the year, the
  // second adds an hour.
  EXPECT_FALSE(isDateFormat("%d.%m"));
  EXPECT_FALSE(isDateFormat("%d.%m.%Y %H"));
}

TEST(ReadInterchangeDate, MonthFirstWithTheApostropheOfTheTwoThousands) {
  using tool::CalendarDate;
  EXPECT_EQ(readInterchangeDate("1/5'02", 1980), (CalendarDate{2002, 1, 5}));
  EXPECT_EQ(readInterchangeDate("1/ 5/98", 1980), (CalendarDate{1998, 1, 5}));
  EXPECT_EQ(readInterchangeDate("01/05/2026", 1980), (CalendarDate{2026, 1, 5}));
  EXPECT_EQ(readInterchangeDate("1-5-1998", 1980), (CalendarDate{1998, 1, 5}));
  // A three-digit year, a day past the month's end, no separators, no year, and letters for
  // numbers are each refused.
  for (const char* bad : {"1/5/998", "1/32/98", "15", "1/5", "a/b/c"}) {
    EXPECT_EQ(readInterchangeDate(bad, 1980), std::nullopt) << bad;
  }
}

TEST(StoredForms, TheRegistersDateAndTheTypedPeriod) {
  EXPECT_EQ(storedDate({2026, 1, 5}), "26-01-05");
  // The typed form drops the month's leading zero but keeps the day's, so January 5 is "1-05-26".
  EXPECT_EQ(typedPeriodDate({2026, 1, 5}), "1-05-26");
  EXPECT_EQ(typedPeriodDate({1999, 12, 31}), "12-31-99");
}

// An input handed out `piece` bytes at a time, as a pipe may give it.
class Pieces : public ByteSource {
 public:
  // Only a view is kept, so the bytes must outlive this object. A piece of 0 would look like the
  // end of the input at once.
  Pieces(std::string_view bytes, std::size_t piece) : rest_(bytes), piece_(piece) {}
  std::size_t read(char* into, std::size_t most) override {
    // The piece is cut to `most` before it is taken, since take() drops it from rest_ and bytes
    // that did not fit would be lost.
    return MemoryBytes(take(std::min(most, piece_))).read(into, most);
  }

 private:
  std::string_view take(std::size_t n) {
    const std::string_view taken = rest_.substr(0, n);
    // substr shortens the last piece to what is left, so the length removed is that of the piece,
    // not n; removing more than the view holds is undefined.
    rest_.remove_prefix(taken.size());
    return taken;
  }
  std::string_view rest_;
  std::size_t piece_;
};

struct Row {
  int line;
  std::vector<std::string> fields;
  bool operator==(const Row&) const = default;
};

// Reads every row to the end, or lets the ToolFailure of a bad input through to the test. The
// fields are copied into strings, so the rows outlive the local CsvRows.
std::vector<Row> rowsOf(std::string_view bytes, const CsvDialect& dialect = {}, std::size_t piece = 1 << 20) {
  Pieces input(bytes, piece);
  const std::string name = "in.csv";
  CsvRows rows(input, dialect, name);
  std::vector<Row> read;
  while (rows.next())
    read.push_back({rows.line(), std::vector<std::string>(rows.fields().begin(), rows.fields().end())});
  return read;
}

TEST(CsvRows, QuotesSeparatorsLineBreaksAndTheLineEachRowStartsOn) {
  EXPECT_EQ(rowsOf("\xEF\xBB\xBF"
                   "a,\"b,\"\"c\"\"\"\r\n\r\n\"two\nlines\",x\nlast,"),
            (std::vector<Row>{{1, {"a", "b,\"c\""}}, {3, {"two\nlines", "x"}}, {5, {"last", ""}}}));
  EXPECT_EQ(rowsOf("\"a\"b,\"\"\"\",x\"y\"\ra\r\rb"),
            (std::vector<Row>{{1, {"ab", "\"", "x\"y\""}}, {2, {"a"}}, {4, {"b"}}}));
}

TEST(CsvRows, BackslashEscapesAndAnotherSeparator) {
  // Escapes count outside quotes as well: the unquoted field turns \n into a line break and keeps
  // its leading blank.
  EXPECT_EQ(rowsOf("\"a \\\"q\\\" b\";\" x\\n y\";\"\\\\\"\n", {.separator = ';', .backslashEscapes = true}),
            (std::vector<Row>{{1, {"a \"q\" b", " x\n y", "\\"}}}));
}

// A row, a quote, a CR LF or a byte-order mark split between two pieces of the input reads
// as it does whole.
TEST(CsvRows, EveryPieceSizeReadsTheSameRows) {
  const std::pair<std::string, CsvDialect> inputs[] = {
      {"\xEF\xBB\xBF"
       "Date,Description,Amount\r\n01/02/2026,\"A, \"\"B\"\"\",-1.00\r\n\r\n\"x\ny\",\"\"\r01/03/2026,C,2",
       {}},
      {"\"a \\\"q\\\"\",\"\\\\\",\"\\n\"\r\nz", {.separator = ',', .backslashEscapes = true}},
  };
  for (const auto& [bytes, dialect] : inputs) {
    const std::vector<Row> whole = rowsOf(bytes, dialect);
    // Without this, two readings that both lost their rows would compare equal.
    ASSERT_GE(whole.size(), 2U);
    for (std::size_t piece : {1, 2, 3, 5, 8}) EXPECT_EQ(rowsOf(bytes, dialect, piece), whole) << "pieces of " << piece;
  }
}

TEST(CsvRows, AFileCutShortInsideQuotesNamesTheRowsLine) {
  try {
    rowsOf("a,b\n1,\"open\n");
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_STREQ(e.what(), "in.csv:2: the file ends inside a quoted field (is it cut short?)");
  }
  // Both limits are tried on each side. A row of n commas has n + 1 fields, so kMostFieldsInRow
  // commas are one field too many.
  EXPECT_EQ(rowsOf(std::string(kLongestRow, 'x')).size(), 1U);
  EXPECT_THROW(rowsOf(std::string(kLongestRow + 1, 'x') + "\n", {}, 1000), tool::ToolFailure);
  EXPECT_THROW(rowsOf(std::string(kMostFieldsInRow, ',')), tool::ToolFailure);
  EXPECT_EQ(rowsOf(std::string(kMostFieldsInRow - 1, ','))[0].fields.size(), kMostFieldsInRow);
}

TEST(CsvRows, EveryCutOfAFileEitherReadsOrFailsAsAnImport) {
  const std::string text = "Date,Description,Amount\r\n01/02/2026,\"A, \"\"B\"\"\",-1.00\r\n01/03/2026,C,2\r\n";
  for (std::size_t n = 0; n <= text.size(); ++n) {
    try {
      // A cut may fall inside the quotes or between CR and LF. Only ToolFailure is caught, so
      // another exception fails the test.
      rowsOf(text.substr(0, n), {}, 4);
    } catch (const tool::ToolFailure&) {
    }
  }
}

TEST(InputLines, LinesEndedByLfOrCrLfTheLastWithoutOneAndNoneTooLong) {
  for (std::size_t piece : {1, 3, 1 << 20}) {
    Pieces input("\xEF\xBB\xBF!Type:Bank\r\nD1/5/26\n\r\nT-1.00", piece);
    const std::string name = "in.qif";
    InputLines lines(input, name);
    std::vector<std::string> read;
    std::string_view line;
    while (lines.next(line)) read.emplace_back(line);
    // Unlike CsvRows, InputLines hands on an empty line.
    EXPECT_EQ(read, (std::vector<std::string>{"!Type:Bank", "D1/5/26", "", "T-1.00"})) << piece;
  }
  // The line's CR LF does not count towards kLongestLine.
  const std::string longest = std::string(kLongestLine, 'x') + "\r\n";
  const std::string name = "in.qif";
  const std::string fitting = longest + "y";
  MemoryBytes fits(fitting);
  InputLines ok(fits, name);
  std::string_view line;
  // Each next() overwrites line, so the checks rely on && running from left to right.
  EXPECT_TRUE(ok.next(line) && line.size() == kLongestLine && ok.next(line) && line == "y" && !ok.next(line));
  const std::string overlong = "a\n" + std::string(kLongestLine + 1, 'x');
  MemoryBytes tooLong(overlong);
  InputLines refused(tooLong, name);
  EXPECT_TRUE(refused.next(line));
  try {
    refused.next(line);
    FAIL() << "no failure";
  } catch (const tool::ToolFailure& e) {
    EXPECT_STREQ(e.what(), "in.qif:2: a line longer than 64 KiB");
  }
}

// Every byte of the input read through the checker or the recoder, in pieces of `piece` bytes.
std::string readAll(ByteSource& source) {
  std::string out;
  // Seven bytes is no multiple of 2, 3 or 4, so characters can also be split between reads on the
  // output side.
  char buffer[7];
  for (std::size_t n; (n = source.read(buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  return out;
}

TEST(InputEncoding, Utf8CheckedInAnyPiecesAndRefusedAtTheFirstBadLine) {
  // Characters of two, three and four bytes, so the small pieces cut them in different places.
  const std::string text = "Date;Empf\xC3\xA4nger\n05.02.2025;\xE2\x82\xAC \xF0\x9F\x98\x80\n";
  for (std::size_t piece : {1, 2, 3, 5, 64}) {
    Pieces input(text, piece);
    Utf8CheckedBytes checked(input, "IN");
    EXPECT_EQ(readAll(checked), text) << piece;
  }
  for (const std::string bad : {"a\nb\nc\xE4"
                                "d\n",
                                "a\nb\nc\xC3", "a\nb\nc\xED\xA0\x80", "a\nb\nc\xC0\xAF"}) {
    for (std::size_t piece : {1, 4, 64}) {
      Pieces input(bad, piece);
      Utf8CheckedBytes checked(input, "IN");
      try {
        readAll(checked);
        ADD_FAILURE() << "not refused: " << bad;
      } catch (const tool::ToolFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "IN:3: this line is not UTF-8; name the file's character set with --encoding cp1252|latin1|cp437");
      }
    }
  }
}

TEST(InputEncoding, CodePagesRecodedToUtf8) {
  // cp1252 gives 0x81 no character, and it comes out as U+0081 instead of failing.
  const std::string bytes = "\x80\x81\xE4\xFC\x82";
  const struct {
    TextEncoding encoding;
    const char* utf8;
  } cases[] = {
      {TextEncoding::Cp1252, "\xE2\x82\xAC\xC2\x81\xC3\xA4\xC3\xBC\xE2\x80\x9A"},
      {TextEncoding::Latin1, "\xC2\x80\xC2\x81\xC3\xA4\xC3\xBC\xC2\x82"},
      {TextEncoding::Cp437, "\xC3\x87\xC3\xBC\xCE\xA3\xE2\x81\xBF\xC3\xA9"},
  };
  for (const auto& c : cases) {
    // Recoding lengthens the text: the five bytes become twelve from cp1252, more than one read of
    // readAll holds.
    Pieces input(bytes, 2);
    RecodedBytes recoded(input, c.encoding);
    EXPECT_EQ(readAll(recoded), c.utf8);
  }
}

}  // namespace
}  // namespace lb::importing
