// The sort engine's run over real drives: the request read, the register ordered, NEWSORT in place.
#include "sort_engine/sort_engine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "shared/sort/sort_request.h"
#include "sort/register_bytes.h"
#include "sort_engine/key_order.h"
#include "support/failing_file_calls.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Runs the sort engine over files on temporary drives. The fixture writes a request to A and a
// register to B; a test may replace or remove one of them, then calls runEngine() and checks the
// returned status, the list on C and the text in diagnostics_. The failure test passes in drives
// whose file calls fail on request, rooted at the same files.
constexpr const char* kByAmountRequest =
    "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\9\\8\\A\\A\\1\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0";

TestRecord entry(const MbfValue& amount, const std::string& date) {
  TestRecord r;
  r.amount = amount;
  r.date = date;
  return r;
}

class SortEngineTest : public ::testing::Test {
 protected:
  SortEngineTest() {
    temp_.writeFile('A', "$$$$$$$$.PRM", std::string(kByAmountRequest) + "\r\n");
    // By amount, then date, this gives 2 (-100), 5 (-2.5), 3 (3), 4 and 1 (both 10, the earlier
    // date first), then the marker, 6. Record 7 ties with record 2 on amount and has an earlier
    // date, so it would lead the list if the engine read past the marker.
    writeRegister({entry(kMbfTen, "82-01-05"), entry(kMbfMinusHundred, "82-01-03"), entry(kMbfThree, "82-01-02"),
                   entry(kMbfTen, "82-01-01"), entry(kMbfMinusTwoAndHalf, "82-01-04"), endMarker(),
                   entry(kMbfMinusHundred, "81-01-01")});
  }

  void writeRegister(const std::vector<TestRecord>& records) {
    const std::vector<std::uint8_t> bytes = registerBytes(records);
    temp_.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
  }

  int runEngine(Drives& drives) { return runSortEngine(drives, diagnostics_); }
  int runEngine() { return runEngine(temp_.drives()); }

  TempDrives temp_;
  std::ostringstream diagnostics_;
};

TEST_F(SortEngineTest, WritesTheRecordNumbersInKeyOrderThenTheEndMarker) {
  ASSERT_EQ(runEngine(), kEngineDone) << diagnostics_.str();
  EXPECT_EQ(temp_.readFile('C', "NEWSORT"), "2\r\n5\r\n3\r\n4\r\n1\r\n6\r\n");
  EXPECT_EQ(temp_.fileNames('C'), std::vector<std::string>{"NEWSORT"}) << "no work file is left";
  EXPECT_EQ(diagnostics_.str(), "");
}

// A register of several of the pieces the engine reads at a time, its last record cut
// short, is ordered as its bytes are in one go: the pieces meet without a seam.
TEST_F(SortEngineTest, ARegisterReadInPiecesIsOrderedAsItsWholeBytes) {
  // 1236 records are 65508 bytes and 1237 are 65561, so the first three counts lie on both sides
  // of 65536; 3709 is three times 1236 plus one.
  for (const std::size_t records : {1235u, 1236u, 1237u, 3709u}) {
    std::vector<TestRecord> entries;
    for (std::size_t i = 0; i < records; ++i) {
      const MbfValue amounts[] = {kMbfTen, kMbfMinusHundred, kMbfThree, kMbfMinusTwoAndHalf};
      // Amounts repeat every 4 records and dates every 17, so records 68 apart tie on both. Days
      // run from 10 to 26, which keeps the date at eight characters.
      entries.push_back(entry(amounts[(i * 7) % 4], "82-01-" + std::to_string(10 + (i * 13) % 17)));
    }
    std::vector<std::uint8_t> bytes = registerBytes(entries);
    bytes.resize(bytes.size() - 20);  // the last record cut: it reads as padded with zero bytes
    temp_.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(runEngine(), kEngineDone) << diagnostics_.str();
    // The expected list comes from ordering the same bytes in memory with the keys of the same
    // request.
    EXPECT_EQ(temp_.readFile('C', "NEWSORT"),
              sortedListText(sortedRecordNumbers(bytes, parseSortRequest(kByAmountRequest, nullptr)->keys)))
        << records;
  }
}

TEST_F(SortEngineTest, ReplacesAnEarlierSortedList) {
  // The earlier list's name matches NEWSORT despite its case, and its spelling survives the
  // replacement.
  temp_.writeFile('C', "newsort", "7\r\n");
  ASSERT_EQ(runEngine(), kEngineDone) << diagnostics_.str();
  EXPECT_EQ(temp_.fileNames('C'), std::vector<std::string>{"newsort"});
  EXPECT_EQ(temp_.readFile('C', "newsort"), "2\r\n5\r\n3\r\n4\r\n1\r\n6\r\n");
}

TEST_F(SortEngineTest, AnEmptyRegisterGivesAnEmptyList) {
  temp_.writeFile('B', "HOME.LBD", "");
  ASSERT_EQ(runEngine(), kEngineDone) << diagnostics_.str();
  EXPECT_EQ(temp_.readFile('C', "NEWSORT"), "");
}

TEST_F(SortEngineTest, RefusesABadRequestWithOneLineAndWritesNothing) {
  temp_.writeFile('A', "$$$$$$$$.PRM",
                  "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\52\\N\\N\\C\\42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n");
  EXPECT_EQ(runEngine(), kEngineBadRequest);
  const std::string said = diagnostics_.str();
  // rfind from position 0 can match only at the start, so this asks for the prefix; the next check
  // asks that the first line feed is the last character.
  EXPECT_EQ(said.rfind("SORT.EXE: ", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_TRUE(temp_.fileNames('C').empty());
}

TEST_F(SortEngineTest, AMissingParameterFileIsABadRequest) {
  std::filesystem::remove(temp_.path('A', "$$$$$$$$.PRM"));
  EXPECT_EQ(runEngine(), kEngineBadRequest);
  EXPECT_TRUE(temp_.fileNames('C').empty());
}

TEST_F(SortEngineTest, AMissingRegisterIsRefusedAndNotCreated) {
  std::filesystem::remove(temp_.path('B', "HOME.LBD"));
  EXPECT_EQ(runEngine(), kEngineNoRegister);
  EXPECT_EQ(diagnostics_.str().rfind("SORT.EXE: ", 0), 0u);
  EXPECT_TRUE(temp_.fileNames('B').empty());
  EXPECT_TRUE(temp_.fileNames('C').empty());
}

// The list is written beside NEWSORT and put in place whole: a failure on the way
// leaves no list and no temporary file, and the engine says the list is not written.
TEST_F(SortEngineTest, AFailedWriteLeavesNeitherListNorTemporaryFile) {
  struct Case {
    const char* what;
    FileCall call;
  };
  const Case cases[] = {
      {"creating it", FileCall::Open}, {"writing it", FileCall::Write},   {"syncing it", FileCall::Sync},
      {"closing it", FileCall::Close}, {"renaming it", FileCall::Rename},
  };
  for (const Case& c : cases) {
    // The drives use calls throughout the run, so calls is declared first and outlives them. New
    // ones for each case keep an earlier fault out.
    FailingFileCalls calls;
    HostDrives drives(temp_.root(), calls);
    // The parameter file and the register are opened in the same run, so the fault is tied to
    // NEWSORT.
    calls.failAt(c.call, 1, EIO, FailingFileCalls::Mode::Once, "NEWSORT");
    EXPECT_EQ(runEngine(drives), kEngineListNotWritten) << c.what;
    EXPECT_TRUE(temp_.fileNames('C').empty()) << c.what;
  }
}

}  // namespace
}  // namespace lb
