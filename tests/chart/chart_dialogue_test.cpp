// LBGRAPH's dialogue on temporary drives and scripted keys: where each error goes back
// to, and what a chart file holds when its disk fails.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_program.h"
#include "shared/console/program_main.h"
#include "support/program_world.h"

namespace lb {
namespace {

std::string at(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

// Row r (1 to 25) of a snapshot.
std::string screenRow(const std::string& snapshot, int r) {
  std::size_t from = 0;
  for (int i = 1; i < r; ++i) from = snapshot.find('\n', from) + 1;
  return snapshot.substr(from, snapshot.find('\n', from) - from);
}

// Opens, in order: DISKDRVE, the category file, the totals file, the chart file, the
// category file again. Category file HOUSE of 12 categories; totals file B:HOUSE with two entries.
struct ChartFixture : ProgramWorld {
  ChartFixture() : ProgramWorld{"LBMENU", "LB"} {
    temp.writeFile('A', "DISKDRVE", "B\r\n");
    std::string categories;
    for (int k = 1; k <= 12; ++k) categories += "L" + std::to_string(k) + "\r\nName\r\nX\r\n";
    temp.writeFile('B', "HOUSE.CDE", categories + "|\r\n\r\n\r\n");
    temp.writeFile('B', "HOUSE.CTD", " 1 \r\n 9000 \r\n 2 \r\n-300 \r\n72\r\n73\r\n1-1-26\r\n12-31-26\r\nX\r\n");
  }

  int run(const std::string& keys) {
    device.addKeys(keys);
    return runProgramBody(context, startChartProgram);
  }
  bool screensShow(const std::string& line) const { return device.anySnapshotHolds(line + "\n"); }
};

// Enter at the menu, the category file, the totals file on B with its symbols, no
// other file, the chart on C, heading, creation line and legend.
const std::string kWholeChart = "\rHOUSE\rHOUSE\rB*-NCT\rBY\rLEG\r";

TEST(ChartDialogue, AChartFileThatCannotBeWrittenKeepsItsFirstLines) {
  ChartFixture f;
  f.drives.failAt(FaultyDrives::Op::Write, 4, ErrorNumber::DiskFull, FaultyDrives::Mode::Persistent);
  EXPECT_EQ(f.run(kWholeChart), 2);
  EXPECT_TRUE(f.screensShow(at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  110  ***")));
  EXPECT_EQ(f.temp.readFile('C', "HOUSE.CRT"),
            std::string(40, ' ') + "T\r\n" + std::string(40, ' ') + "FOR 1-1-26 TO 12-31-26\r\n" + " 10000| \r\n");
}

// Below the drives: the chart file's first write fails, or the chart drive's directory
// cannot be opened to make the chart last. Each is its error number at column 15, and the
// chart never stands on the screen as drawn.
TEST(ChartDialogue, FaultsBelowTheChartDriveAreErrorsWithTheirNumbers) {
  {
    ChartFixture f;  // without a fault, the chart stands on the screen
    f.run(kWholeChart);
    EXPECT_TRUE(f.device.anySnapshotHolds("\n     5|."));
  }
  for (const BelowTheDrivesFault& c : kBelowTheDrivesFaults) {
    SCOPED_TRACE(c.what);
    ChartFixture f;
    const std::string only = c.call == FileCall::Write ? "HOUSE.CRT" : f.temp.dir('C').string();
    f.fileCalls.failAt(c.call, 1, c.error, FailingFileCalls::Mode::Once, only);
    f.run(kWholeChart);
    EXPECT_GE(f.fileCalls.calls(c.call), 1);
    bool shown = false;
    for (const std::string& s : f.device.snapshots()) {
      shown = shown || ("\n" + s).find("\n" + at(15, "*** ERROR NUMBER  " + std::to_string(c.errorNumber) +
                                                         "  AT LINE NUMBER:  ")) != std::string::npos;
      EXPECT_EQ(s.find("\n     5|."), std::string::npos) << "the chart drawn:\n" << s;
    }
    EXPECT_TRUE(shown) << f.device.snapshots().back();
  }
}

TEST(ChartDialogue, ErrorsGoBackToTheChartStartThroughTheMenu) {
  struct Case {
    const char* what;
    std::function<void(ChartFixture&)> arrange;
    std::string keys;
    std::string message;
  };
  const Case cases[] = {
      {"a write-protected chart drive",
       [](ChartFixture& f) { f.drives.failAt(FaultyDrives::Op::Open, 4, ErrorNumber::DiskWriteProtected); },
       "\rHOUSE\rHOUSE\rB*-NC", at(15, "*** ERROR NUMBER  70  AT LINE NUMBER:  90  ***")},
      {"a category file shorter than its entries",
       [](ChartFixture& f) { f.temp.writeFile('B', "HOUSE.CDE", "A\r\nn\r\nx\r\nB\r\n"); }, "\rHOUSE\r",
       at(15, "*** ERROR NUMBER  62  AT LINE NUMBER:  40  ***")},
      {"a category file whose first label begins with a bar",
       [](ChartFixture& f) { f.temp.writeFile('B', "HOUSE.CDE", "|\r\nn\r\nx\r\n"); }, "\rHOUSE\r",
       at(15, "*** ERROR NUMBER  5  AT LINE NUMBER:  40  ***")},
      {"the category file gone before the labels are read",
       [](ChartFixture& f) { f.drives.failAt(FaultyDrives::Op::Open, 5, ErrorNumber::FileNotFound); }, kWholeChart,
       at(15, "*** THAT FILE NOT ON THIS DISK ***")},
  };
  for (const Case& c : cases) {
    ChartFixture f;
    c.arrange(f);
    // After the message: the chart menu, Enter, and the chart start's menu again.
    EXPECT_EQ(f.run(c.keys + "\r"), 2) << c.what;
    EXPECT_TRUE(f.screensShow(c.message)) << c.what;
    EXPECT_EQ(f.device.row(2), at(15, "   This Is The Program To Create An")) << c.what;
    EXPECT_EQ(f.device.row(3), at(29, "EXPENSE CHART")) << c.what;
  }
}

TEST(ChartDialogue, AFileThatFailsWhileReadCountsAmongTheFilesButAddsNoEntry) {
  // HOUSE, then BAD (ends inside a pair: the not-found screen and its menu, Enter), then
  // HOUSE again: three files opened, so no leaders; BAD's 5,000 is nowhere.
  ChartFixture f;
  f.temp.writeFile('B', "BAD.CTD", " 3 \r\n 5000 \r\n 4 \r\n");
  EXPECT_EQ(f.run("\rHOUSE\rHOUSE\rB*-YBAD\rB\rHOUSE\rB*-NCT\r\r\r"), 2);
  EXPECT_TRUE(f.screensShow("*** CAN'T FIND B:BAD. DO A CATEGORY SORT, THEN RETURN ***"));
  const std::string chart = f.temp.readFile('C', "HOUSE.CRT");
  const std::string after(60, ' ');
  EXPECT_NE(chart.find("\r\n   300| *     #" + after + " \r\n"), std::string::npos) << chart;  // no leader
  EXPECT_NE(chart.find("\r\n  5000| *" + std::string(66, ' ') + " \r\n"), std::string::npos) << chart;
}

// Home, PgDn, Up, End and Down (already at the bottom), then X at the chart menu.
const std::string kScrollThenExit =
    "\x1b[H"
    "\x1b[6~"
    "\x1b[A"
    "\x1b[F"
    "\x1b[B"
    "x";

TEST(ChartDialogue, TheHeldChartScrollsToItsTopAndBackWithoutChangingTheFile) {
  struct Case {
    const char* what;
    std::string totals;    // B:HOUSE.CTD
    std::string category;  // its category file on B
    std::string row4;      // the top view's row 4, the first of the scale
    std::string row5;
  };
  std::string full;  // 71 categories
  for (int k = 1; k <= 71; ++k) full += "C" + std::to_string(k) + "\r\nName\r\nX\r\n";
  const Case cases[] = {
      {"12 categories", " 1 \r\n 9000 \r\n 2 \r\n-300 \r\n72\r\n73\r\n1-1-26\r\n12-31-26\r\nX\r\n", "", " 10000|",
       "  9000| #"},
      {"71 categories: the row of 1,000,000 takes two screen rows",
       " 71 \r\n 999999 \r\n72\r\n73\r\n1-1-26\r\n12-31-26\r\nX\r\n", full,
       "%1000000| " +
           [] {  // the mark in column 71, its leader over every second column
             std::string cells;
             for (int i = 0; i < 35; ++i) cells += " -";
             return cells;
           }(),
       "#"},
  };
  for (const Case& c : cases) {
    ChartFixture held;
    ChartFixture scrolled;
    for (ChartFixture* f : {&held, &scrolled}) {
      f->temp.writeFile('B', "HOUSE.CTD", c.totals);
      if (!c.category.empty()) f->temp.writeFile('B', "HOUSE.CDE", c.category);
    }
    EXPECT_EQ(held.run(kWholeChart), 2) << c.what;
    EXPECT_EQ(scrolled.run(kWholeChart + kScrollThenExit), 0) << c.what;
    const std::vector<std::string>& plain = held.device.snapshots();
    const std::vector<std::string>& shown = scrolled.device.snapshots();
    const std::size_t hold = plain.size() - 2;  // the chart waiting for its key
    ASSERT_GE(shown.size(), hold + 6) << c.what;
    EXPECT_EQ(shown[hold], plain[hold]) << c.what;
    const std::string top = shown[hold + 1];
    EXPECT_EQ(top.substr(0, top.find('\n', top.find('\n') + 1)),
              std::string(40, ' ') + "T\n" + std::string(40, ' ') + "FOR 1-1-26 TO 12-31-26")
        << c.what;
    EXPECT_EQ(screenRow(top, 3), "") << c.what;
    EXPECT_EQ(screenRow(top, 4), c.row4) << c.what;
    EXPECT_EQ(screenRow(top, 5).substr(0, c.row5.size()), c.row5) << c.what;
    EXPECT_EQ(screenRow(shown[hold + 2], 1), screenRow(top, 25)) << c.what;  // PgDn: a screen less a row
    EXPECT_EQ(screenRow(shown[hold + 3], 2), screenRow(top, 25)) << c.what;  // Up: one row
    EXPECT_EQ(shown[hold + 4], plain[hold]) << c.what;                       // End: as drawn
    EXPECT_EQ(shown[hold + 5], plain[hold]) << c.what;                       // Down stops there
    EXPECT_EQ(scrolled.temp.readFile('C', "HOUSE.CRT"), held.temp.readFile('C', "HOUSE.CRT")) << c.what;
  }
}

TEST(ChartDialogue, AStartThatFailsAtTheMenuIsReportedAndTheMenuComesBack) {
  ChartFixture f;
  f.programs.installed.erase("LB");
  EXPECT_THROW(f.run("m\rs"), ProgramStarted);
  EXPECT_TRUE(f.screensShow(at(15, "*** THAT FILE NOT ON THIS DISK ***")));
  EXPECT_EQ(f.programs.started, (std::vector<std::string>{"LB", "LBMENU"}));
}

}  // namespace
}  // namespace lb
