// The sort engine's run over real drives: the request read, the register ordered, NEWSORT in place.
#include "sort_engine/sort_engine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sort/register_bytes.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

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
    writeRegister({entry(kMbfTen, "82-01-05"), entry(kMbfMinusHundred, "82-01-03"),
                   entry(kMbfThree, "82-01-02"), entry(kMbfTen, "82-01-01"),
                   entry(kMbfMinusTwoAndHalf, "82-01-04"), endMarker(),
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

TEST_F(SortEngineTest, ReplacesAnEarlierSortedList) {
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

TEST_F(SortEngineTest, AFailedWriteLeavesNeitherListNorWorkFile) {
  struct Case {
    const char* what;
    FaultyDrives::Op op;
    int n;
  };
  const Case cases[] = {
      // Opened before it: the request and the register (twice); closed before it: the register twice.
      {"creating the work file", FaultyDrives::Op::Open, 4},
      {"writing it", FaultyDrives::Op::Write, 1},
      {"closing it", FaultyDrives::Op::Close, 3},
      {"renaming it", FaultyDrives::Op::Rename, 1},
  };
  for (const Case& c : cases) {
    FaultyDrives drives(temp_.drives());
    drives.failAt(c.op, c.n, ErrorNumber::DiskFull);
    EXPECT_EQ(runEngine(drives), kEngineListNotWritten) << c.what;
    EXPECT_TRUE(temp_.fileNames('C').empty()) << c.what;
  }
}

TEST_F(SortEngineTest, TheWorkFileIsNeverTheInput) {
  temp_.writeFile('A', "$$$$$$$$.PRM",
                  "2\\A\\C\\C\\SORTWK1.TMP\\C\\NEWSORT\\0\\53\\N\\N\\C\\42\\8\\A\\D\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n");
  const std::string registerText = temp_.readFile('B', "HOME.LBD");
  temp_.writeFile('C', "SORTWK1.TMP", registerText);
  ASSERT_EQ(runEngine(), kEngineDone) << diagnostics_.str();
  EXPECT_EQ(temp_.readFile('C', "SORTWK1.TMP"), registerText);
  EXPECT_EQ(temp_.readFile('C', "NEWSORT"), "2\r\n5\r\n3\r\n1\r\n4\r\n6\r\n");
}

}  // namespace
}  // namespace lb
