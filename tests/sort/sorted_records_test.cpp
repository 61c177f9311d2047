// Reading register records in NEWSORT's order: the number at the start of each line.
#include "shared/sort/sorted_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sort/register_bytes.h"
#include "support/expect_error.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

class SortedRecordsTest : public ::testing::Test {
 protected:
  SortedRecordsTest() {
    std::vector<TestRecord> records;
    for (const char* payee : {"FIRST", "SECOND", "THIRD"}) {
      TestRecord r;
      r.payee = payee;
      records.push_back(r);
    }
    records.push_back(endMarker());
    const std::vector<std::uint8_t> bytes = registerBytes(records);
    temp_.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
    checks_.emplace(CheckRegisterFile::open(temp_.drives(), 'B', "HOME"));
  }

  // The sorted list `newsort` read over the register B:HOME.LBD.
  SortedRecords sortedBy(const std::string& newsort) {
    return SortedRecords(lineInputFromBytes(newsort), *checks_);
  }

  TempDrives temp_;
  std::optional<CheckRegisterFile> checks_;
};

TEST_F(SortedRecordsTest, ReadsTheRecordsInListOrderUpToTheEndMarker) {
  SortedRecords sorted = sortedBy("3\r\n1\r\n4\r\n2\r\n");
  EXPECT_EQ(sorted.readNextSorted().payeeName.substr(0, 5), "THIRD");
  EXPECT_EQ(sorted.readNextSorted().payeeName.substr(0, 5), "FIRST");
  EXPECT_TRUE(isEndMarker(sorted.readNextSorted()));
}

TEST_F(SortedRecordsTest, TakesTheNumberAtTheStartOfTheLine) {
  struct Case {
    const char* line;
    const char* payee;
  };
  const Case cases[] = {
      {"2", "SECOND"},      {"   2", "SECOND"},  {"2 THIRD", "SECOND"}, {"2,3", "SECOND"},
      {"+2", "SECOND"},     {"1.5", "SECOND"},   {"2.49", "SECOND"},   {"2.", "SECOND"},
      {"002", "SECOND"},    {".6", "FIRST"},     {"2.5", "THIRD"},     {"1.99999", "SECOND"},
  };
  for (const Case& c : cases) {
    SortedRecords sorted = sortedBy(std::string(c.line) + "\r\n");
    EXPECT_EQ(sorted.readNextSorted().payeeName.substr(0, std::string(c.payee).size()), c.payee)
        << "line \"" << c.line << "\"";
  }
}

TEST_F(SortedRecordsTest, RefusesNumbersOutsideTheRegisterRange) {
  struct Case {
    const char* line;
    ErrorNumber error;
  };
  const Case cases[] = {
      {"abc", ErrorNumber::BadRecordNumber},     {"", ErrorNumber::BadRecordNumber},
      {"0", ErrorNumber::BadRecordNumber},       {"0.4", ErrorNumber::BadRecordNumber},
      {"-1", ErrorNumber::BadRecordNumber},      {"- 3", ErrorNumber::BadRecordNumber},
      {"40000", ErrorNumber::Overflow},          {"32768", ErrorNumber::Overflow},
      {"32767.5", ErrorNumber::Overflow},        {"99999999999999999999", ErrorNumber::Overflow},
  };
  for (const Case& c : cases) {
    SortedRecords sorted = sortedBy(std::string(c.line) + "\r\n");
    EXPECT_LB_ERROR(sorted.readNextSorted(), c.error) << "line \"" << c.line << "\"";
  }
  SortedRecords last = sortedBy("32767\r\n");
  EXPECT_EQ(last.readNextSorted().categoryCode, 0) << "record 32767 lies past the end: zero bytes";
}

TEST_F(SortedRecordsTest, AListThatEndsBeforeTheEndMarkerIsInputPastEnd) {
  SortedRecords sorted = sortedBy("1\r\n");
  sorted.readNextSorted();
  EXPECT_LB_ERROR(sorted.readNextSorted(), ErrorNumber::InputPastEnd);
  EXPECT_LB_ERROR(sortedBy("").readNextSorted(), ErrorNumber::InputPastEnd);
}

}  // namespace
}  // namespace lb
