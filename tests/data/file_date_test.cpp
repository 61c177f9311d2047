// FILEDATE's search by the register's exact key, the entry appended after the records in use, a fresh file.
#include "shared/data/file_date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/memory_random_file.h"

namespace lb {
namespace {

std::string record(const std::string& key, const std::string& start = "1-01-26", const std::string& end = "12-31-26") {
  const std::vector<std::uint8_t> bytes = FileDateRecord{key, start, end}.encode();
  return std::string(bytes.begin(), bytes.end());
}

std::optional<std::int32_t> entryOf(std::string bytes, const std::string& key) {
  return searchFileDate(*randomFileOverBytes(bytes, kFileDateRecordLength), key).entry;
}

TEST(FileDateSearch, TheKeyMustNameTheRegisterExactly) {
  const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
      {record(" 3") + record("") + record("B:HOUSE"), 3},
      {record(" 3") + record("") + record("B:HOUSES"), std::nullopt},
      {record(" 4") + record("B:HOUSES") + record("C:HOUSE") + record("B:HOUSE"), 4},
      {record(" 3") + record("") + std::string("B:HOUSE\0\0\0", 10) + "1-01-26 12-31-26", 3},  // NUL padding
      {record(" 3") + record("") + record("B:HOUS"), std::nullopt},
      {record("no count") + record("B:HOUSE"), 2},                    // records 1 and 2 searched still
      {record(" 2") + record("") + record("B:HOUSE"), std::nullopt},  // past the records in use
      {"", std::nullopt},
  };
  for (const auto& [bytes, entry] : cases) EXPECT_EQ(entryOf(bytes, "B:HOUSE"), entry) << bytes;
}

TEST(FileDateSearch, RecordOneBeyondTheLastRecordNumberIsOverflow) {
  try {
    entryOf(record(" 32768"), "B:HOUSE");
    ADD_FAILURE() << "searched";
  } catch (const LbError& e) {
    EXPECT_EQ(e.errorNumber(), ErrorNumber::Overflow);
  }
  EXPECT_EQ(entryOf(record(" 32767") + record("B:HOUSE"), "B:HOUSE"), 2);
}

TEST(FileDateAppend, TheEntryFollowsTheLastRecordInUseAndRecordOneCountsIt) {
  struct Case {
    std::string before;
    std::int32_t lastSeen;
    std::string after;
  };
  const std::string zeros(kFileDateRecordLength, '\0');
  const std::string entry = record("B:NEW", "2-5-82", "12-15-82");
  const std::string count4 = record(" 4", "2-5-82", "12-15-82");
  const Case cases[] = {
      {"", 2, record(" 3", "2-5-82", "12-15-82") + zeros + entry},  // a missing file, as the reports make it
      {record(" 3") + record("") + record("B:HOUSE"), 2, count4 + record("") + record("B:HOUSE") + entry},
      // A count below the one an earlier search read: after the higher.
      {record(" 2") + record("B:A") + record("B:B"), 3, count4 + record("B:A") + record("B:B") + entry},
      // Records past the count are not in use: the entry goes over the first of them.
      {record(" 3") + record("") + record("B:A") + record("B:OLD"), 2, count4 + record("") + record("B:A") + entry},
      // No count where nothing would be written over: a record 1 of blanks counts 2.
      {record(""), 2, record(" 3", "2-5-82", "12-15-82") + zeros + entry},
  };
  for (const Case& c : cases) {
    std::string bytes = c.before;
    const auto file = randomFileOverBytes(bytes, kFileDateRecordLength);
    appendFileDateEntry(*file, FileDateRecord{"B:NEW", "2-5-82", "12-15-82"}, c.lastSeen);
    EXPECT_EQ(bytes, c.after) << c.before;
  }
}

// Refused with nothing written: a full FILEDATE never gets record 32768, and one whose
// record 1 lost its count keeps the entries that a new one would be written over.
TEST(FileDateAppend, AFileThatCannotTakeAnEntryIsLeftAsItIs) {
  const std::pair<std::string, ErrorNumber> cases[] = {
      {record(" 32767"), ErrorNumber::Overflow},
      {record(" 40000"), ErrorNumber::Overflow},
      {record("") + record("") + record("B:HOUSE"), ErrorNumber::BadRecordNumber},
      {std::string(2 * kFileDateRecordLength + 1, '\0'), ErrorNumber::BadRecordNumber},
  };
  for (const auto& [before, error] : cases) {
    std::string bytes = before;
    try {
      appendFileDateEntry(*randomFileOverBytes(bytes, kFileDateRecordLength), FileDateRecord{"B:NEW", "1", "2"});
      ADD_FAILURE() << "appended to " << before;
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), error) << e.what();
    }
    EXPECT_EQ(bytes, before);
  }
}

// A run broken off after the first write of an entry leaves a FILEDATE that takes the
// next entry: record 1 is written first, so it never counts nothing over an entry.
TEST(FileDateAppend, BrokenOffAfterTheFirstWriteTheFileStillTakesAnEntry) {
  class FailingSecondWrite : public RandomFile {
   public:
    explicit FailingSecondWrite(std::string& bytes) : file_(randomFileOverBytes(bytes, kFileDateRecordLength)) {}
    std::vector<std::uint8_t> read(std::int32_t n) override { return file_->read(n); }
    void write(std::int32_t n, const std::vector<std::uint8_t>& bytes) override {
      if (++writes_ == 2) throw LbError(ErrorNumber::DiskFull, "full");
      file_->write(n, bytes);
    }
    std::uint64_t size() override { return file_->size(); }
    std::size_t recordLength() const override { return file_->recordLength(); }
    void close() override { file_->close(); }

   private:
    std::unique_ptr<RandomFile> file_;
    int writes_ = 0;
  };
  std::string bytes;
  FailingSecondWrite broken(bytes);
  EXPECT_THROW(appendFileDateEntry(broken, FileDateRecord{"B:A", "1", "2"}), LbError);
  const auto file = randomFileOverBytes(bytes, kFileDateRecordLength);
  EXPECT_FALSE(searchFileDate(*file, "B:A").entry);
  EXPECT_EQ(appendFileDateEntry(*file, FileDateRecord{"B:B", "1", "2"}), 4);
  EXPECT_EQ(searchFileDate(*file, "B:B").entry, 4);
}

TEST(FreshFileDate, RecordOneCountsThreeRecordTwoIsBlankRecordThreeIsTheEntry) {
  const std::vector<std::uint8_t> bytes = freshFileDate(FileDateRecord{"B:HOUSE", "1-01-26", "12-31-26"});
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            " 3        1-01-26 12-31-26" + std::string(26, ' ') + "B:HOUSE   1-01-26 12-31-26");
}

}  // namespace
}  // namespace lb
