// The outputs a report writes belong to the program's session: they are opened after
// the sort in declared order, closed in that order at the end of the report, and the
// error report closes every one of them before another program can be started (an
// exec replaces the process, so nothing is closed by a destructor).
#include <gtest/gtest.h>

#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"
#include "shared/run/steps.h"

namespace lb::test {
namespace {

constexpr OutputSteps kTotalsSteps{.open = 800, .write = 810, .close = 820};

// The stub body with a second output beside the report, as a program declares one.
void writeWithTotals(ReportBody& body) {
  ReportRecord record;
  body.readNextSorted(record);
  while (!isEndMarker(record)) body.readNextSorted(record);
  body.sink().line("REPORT");
  body.ownOutput(0).line("TOTALS");
  body.sink().line("MORE REPORT");
}

const ReportProgram kWithTotals{.texts = lbserialTexts(),
                                .ownOutputs = {{.path =
                                                    [](const ReportRun& run) {
                                                      return DosPath{run.registerDrive, run.registerName + ".CTD"};
                                                    },
                                                .steps = kTotalsSteps}},
                                .writeReport = reportBody(writeWithTotals)};

class ReportOutputs : public ::testing::Test {
 protected:
  void SetUp() override { f.storeHousePeriod(); }
  // Both files as they stand on the disk at the moment LBMENU is started.
  void recordFilesAtStart() {
    f.programs.onStart = [this](const std::string&) {
      report = f.temp.hasFile('C', "HOUSE.NBR") ? f.temp.readFile('C', "HOUSE.NBR") : "(none)";
      totals = f.temp.hasFile('B', "HOUSE.CTD") ? f.temp.readFile('B', "HOUSE.CTD") : "(none)";
    };
  }
  // Runs until S at the return menu starts LBMENU.
  void runToMenuStart(const std::string& keys) {
    EXPECT_THROW(f.run(kWithTotals, keys), ProgramStarted);
    ASSERT_EQ(f.programs.started, std::vector<std::string>{"LBMENU"});
  }

  RunFixture f;
  std::string report;
  std::string totals;
};

TEST_F(ReportOutputs, FinishedReportHasEveryOutputCompleteAtTheNextStart) {
  recordFilesAtStart();
  runToMenuStart("\rHOUSE\rBHOUSE\rCS");
  EXPECT_EQ(report, "REPORT\r\nMORE REPORT\r\n");
  EXPECT_EQ(totals, "TOTALS\r\n");
}

TEST_F(ReportOutputs, BrokenReportIsOnTheDiskWhenTheNextProgramStarts) {
  // The report's third write fails; the lines before it must be on the disk when S
  // at the return menu starts LBMENU, as the exec would find them.
  f.programs.onRun = [this](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n");
    f.drives.failAt(FaultyDrives::Op::Write, 3, ErrorNumber::DiskFull);
    return 0;
  };
  recordFilesAtStart();
  runToMenuStart("\rHOUSE\rBHOUSE\rCS");
  EXPECT_EQ(report, "REPORT\r\n");
  EXPECT_EQ(totals, "TOTALS\r\n");
}

TEST_F(ReportOutputs, EachOutputFailsWithItsOwnSteps) {
  struct Case {
    FaultyDrives::Op op;
    int n;  // counted from the end of the sort
    std::string message;
  };
  // Opens after the sort: ACCTLST, register, NEWSORT, SPCDESC, report, totals file.
  const std::vector<Case> cases = {
      {FaultyDrives::Op::Open, 6, "*** ERROR NUMBER  70  AT LINE NUMBER:  800  ***"},
      {FaultyDrives::Op::Write, 2, "*** ERROR NUMBER  61  AT LINE NUMBER:  810  ***"},
      {FaultyDrives::Op::Close, 1, "*** ERROR NUMBER  61  AT LINE NUMBER:  710  ***"},
      {FaultyDrives::Op::Close, 2, "*** ERROR NUMBER  61  AT LINE NUMBER:  820  ***"},
  };
  for (const Case& c : cases) {
    RunFixture g;
    g.storeHousePeriod();
    g.programs.onRun = [&](const std::string&) {
      g.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n");
      g.drives.failAt(c.op, c.n,
                      c.op == FaultyDrives::Op::Open ? ErrorNumber::DiskWriteProtected : ErrorNumber::DiskFull);
      return 0;
    };
    g.run(kWithTotals, "\rHOUSE\rBHOUSE\rC");
    EXPECT_EQ(g.rowAt(g.device.snapshots().size() - 1, 1), at(15, c.message)) << c.message;
  }
}

}  // namespace
}  // namespace lb::test
