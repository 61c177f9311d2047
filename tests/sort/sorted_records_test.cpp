// Reading register records in NEWSORT's order: the number at the start of each line.
#include "shared/sort/sorted_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "shared/number/number_scan.h"

#include "sort/register_bytes.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Checks that a sorted list picks register records by the number opening each line, and that bad
// numbers and short lists end in the right error. The fixture writes a small register to a
// temporary drive and opens it; each test then feeds list text through sortedBy() and pulls
// records with next(), one list line per call. The last test needs no register: it compares
// listedRecordNumber() with a rounded leadingNumber() over fixed, exhaustive and random lines.
class SortedRecordsTest : public ::testing::Test {
 protected:
  SortedRecordsTest() {
    std::vector<TestRecord> records;
    for (const char* payee : {"FIRST", "SECOND", "THIRD"}) {
      TestRecord r;
      r.payee = payee;
      records.push_back(r);
    }
    // The marker becomes record 4, after FIRST (1), SECOND (2) and THIRD (3); the tests' list
    // numbers rely on these positions.
    records.push_back(endMarker());
    const std::vector<std::uint8_t> bytes = registerBytes(records);
    temp_.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
    // The register can be opened only once its file is written, hence an optional filled here
    // rather than a member initialiser.
    checks_.emplace(CheckRegisterFile::open(temp_.drives(), 'B', "HOME"));
  }

  // The sorted list `newsort` read over the register B:HOME.LBD.
  SortedRecords sortedBy(const std::string& newsort) { return SortedRecords(lineInputFromBytes(newsort), *checks_); }

  // The next record of `sorted`, read into a record of its own.
  static CheckRecord next(SortedRecords& sorted) {
    CheckRecordView record;
    sorted.readNextSorted(record);
    return record.record();
  }

  // Declared before checks_, so the open register is destroyed before the drives it was opened
  // from.
  TempDrives temp_;
  std::optional<CheckRegisterFile> checks_;
};

TEST_F(SortedRecordsTest, ReadsTheRecordsInListOrderUpToTheEndMarker) {
  SortedRecords sorted = sortedBy("3\r\n1\r\n4\r\n2\r\n");
  // Only the first five characters are compared, so whatever follows the payee in the field does
  // not matter.
  EXPECT_EQ(next(sorted).payeeName.substr(0, 5), "THIRD");
  EXPECT_EQ(next(sorted).payeeName.substr(0, 5), "FIRST");
  // The third line names record 4, the marker; the "2" after it is left unread.
  EXPECT_TRUE(isEndMarker(next(sorted)));
}

TEST_F(SortedRecordsTest, TakesTheNumberAtTheStartOfTheLine) {
  struct Case {
    const char* line;
    const char* payee;
  };
  // Fractions round to the nearest record and halves go up: 1.5 and 2.49 give 2, .6 gives 1. 2.5
  // must give 3, which rounding halves to even would miss.
  const Case cases[] = {
      {"2", "SECOND"},   {"   2", "SECOND"}, {"2 THIRD", "SECOND"}, {"2,3", "SECOND"},
      {"+2", "SECOND"},  {"1.5", "SECOND"},  {"2.49", "SECOND"},    {"2.", "SECOND"},
      {"002", "SECOND"}, {".6", "FIRST"},    {"2.5", "THIRD"},      {"1.99999", "SECOND"},
  };
  for (const Case& c : cases) {
    SortedRecords sorted = sortedBy(std::string(c.line) + "\r\n");
    EXPECT_EQ(next(sorted).payeeName.substr(0, std::string(c.payee).size()), c.payee) << "line \"" << c.line << "\"";
  }
}

TEST_F(SortedRecordsTest, RefusesNumbersOutsideTheRegisterRange) {
  struct Case {
    const char* line;
    ErrorNumber error;
  };
  // The limits apply after rounding: 0.4 becomes 0 and is refused, 32767.5 becomes 32768 and
  // overflows. The "" case is a blank line, not the end of the list.
  const Case cases[] = {
      {"abc", ErrorNumber::BadRecordNumber}, {"", ErrorNumber::BadRecordNumber},
      {"0", ErrorNumber::BadRecordNumber},   {"0.4", ErrorNumber::BadRecordNumber},
      {"-1", ErrorNumber::BadRecordNumber},  {"- 3", ErrorNumber::BadRecordNumber},
      {"40000", ErrorNumber::Overflow},      {"32768", ErrorNumber::Overflow},
      {"32767.5", ErrorNumber::Overflow},    {"99999999999999999999", ErrorNumber::Overflow},
  };
  for (const Case& c : cases) {
    SortedRecords sorted = sortedBy(std::string(c.line) + "\r\n");
    EXPECT_LB_ERROR(next(sorted), c.error) << "line \"" << c.line << "\"";
  }
  SortedRecords last = sortedBy("32767\r\n");
  EXPECT_EQ(next(last).categoryCode, 0) << "record 32767 lies past the end: zero bytes";
}

TEST_F(SortedRecordsTest, AListThatEndsBeforeTheEndMarkerIsInputPastEnd) {
  SortedRecords sorted = sortedBy("1\r\n");
  // Uses up the only line, so the failure below comes from the missing second one.
  next(sorted);
  EXPECT_LB_ERROR(next(sorted), ErrorNumber::InputPastEnd);
  SortedRecords empty = sortedBy("");
  EXPECT_LB_ERROR(next(empty), ErrorNumber::InputPastEnd);
}

// Lines of digits alone are read straight; every line must name the record that the
// general reading of a leading number, rounded, gives, or fail as that number does.
TEST(ListedRecordNumberTest, NamesWhatTheGeneralReadingGives) {
  const auto expectSame = [](const std::string& line) {
    // std::round takes halves away from zero, so ".5" expects record 1 and "7.5" record 8.
    const long double plain = std::round(leadingNumber(line));
    if (plain < 1) {
      EXPECT_LB_ERROR(listedRecordNumber(line), ErrorNumber::BadRecordNumber) << "line \"" << line << "\"";
    } else if (plain > 32767) {
      EXPECT_LB_ERROR(listedRecordNumber(line), ErrorNumber::Overflow) << "line \"" << line << "\"";
    } else {
      EXPECT_EQ(listedRecordNumber(line), plain) << "line \"" << line << "\"";
    }
  };
  // Runs across both limits: 0 is refused, 1 to 32767 are records, 32768 onward overflow.
  for (int n = 0; n <= 40000; ++n) {
    const std::string digits = std::to_string(n);
    expectSame(digits);
    // Leading zeros lengthen the line without changing its value.
    expectSame("000" + digits);
  }
  // Includes runs of 14, 15 and 16 digits, bytes above 127, and "/" and ":", the neighbours of "0"
  // and "9" in ASCII.
  for (const char* line : {"",
                           " ",
                           "  7",
                           "7 ",
                           "7x",
                           "+7",
                           "-7",
                           "7.5",
                           "7.49",
                           ".5",
                           "1e3",
                           "1E3",
                           "32767.4",
                           "12345678901234",
                           "123456789012345",
                           "1234567890123456",
                           "99999999999999999999",
                           "000000000000000000001",
                           "7\t",
                           "\x80",
                           "3\xff",
                           "\xb0",
                           "7",
                           "/7",
                           ":7"}) {
    expectSame(line);
  }
  // A stream of short lines of digits, signs, points, blanks and other bytes.
  std::mt19937 random(8);
  // The generator's fixed seed gives the same lines on every run; lengths run from 0 to 6.
  for (int i = 0; i < 20000; ++i) {
    std::string line(random() % 7, ' ');
    // The 24 characters include 16 digits, so about two in three are digits and all-digit lines
    // turn up often; the modulus must match the string's length.
    for (char& c : line) c = "0123456789012345 .+-e/:\xb0"[random() % 24];
    expectSame(line);
  }
}

}  // namespace
}  // namespace lb
