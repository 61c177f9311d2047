// LBGRAPH against its inputs cut at every byte, and against a failed write or close of
// the chart file at every point: never a crash or a hang, and a chart file broken off
// holds a beginning of the whole chart.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_program.h"
#include "platform/replacing_file.h"
#include "shared/console/program_main.h"
#include "support/program_world.h"

namespace lb {
namespace {

std::string categoryFile() {
  std::string categories;
  for (int k = 1; k <= 3; ++k) categories += "L" + std::to_string(k) + "\r\nName\r\nX\r\n";
  return categories + "|\r\n";
}
const std::string kCategories = categoryFile();
const std::string kTotals = " 1 \r\n 9000 \r\n 2 \r\n-300 \r\n72\r\n73\r\n1-1-26\r\n12-31-26\r\nX\r\n";
// The category file, the totals file on B with its symbols, no other file, the chart on C,
// heading, creation line and legend.
const std::string kWholeChart = "\rHOUSE\rHOUSE\rB*-NCT\rBY\rLEG\r";

struct ChartRunOnDrives : ProgramWorld {
  ChartRunOnDrives() : ProgramWorld{"LBMENU", "LB"} {
    temp.writeFile('A', "DISKDRVE", "B\r\n");
    temp.writeFile('B', "HOUSE.CDE", kCategories);
    temp.writeFile('B', "HOUSE.CTD", kTotals);
  }
  // The exit status, or 0 when the chart program started another (the menu).
  int run() {
    device.addKeys(kWholeChart);
    try {
      return runProgramBody(context, startChartProgram);
    } catch (const ProgramStarted&) {
      return 0;
    }
  }
  bool errorShown() const { return device.anySnapshotHolds("*** ERROR NUMBER "); }
};

// The chart file of a run without faults; empty when that run showed an error.
std::string wholeChart() {
  ChartRunOnDrives whole;
  whole.run();
  return whole.errorShown() ? std::string() : whole.temp.readFile('C', "HOUSE.CRT");
}

TEST(ChartHardInputs, EveryInputCutAtEveryByte) {
  struct Input {
    char drive;
    const char* name;
    std::string bytes;
  };
  const Input inputs[] = {{'B', "HOUSE.CTD", kTotals}, {'B', "HOUSE.CDE", kCategories}, {'A', "DISKDRVE", "B\r\n"}};
  for (const Input& input : inputs) {
    for (std::size_t length = 0; length <= input.bytes.size(); ++length) {
      SCOPED_TRACE(std::string(input.name) + " cut to " + std::to_string(length) + " bytes");
      ChartRunOnDrives r;
      r.temp.writeFile(input.drive, input.name, input.bytes.substr(0, length));
      const int status = r.run();
      EXPECT_TRUE(status == 0 || status == 1 || status == 2) << status;
      EXPECT_EQ(r.temp.readFile(input.drive, input.name), input.bytes.substr(0, length));
    }
  }
}

TEST(ChartHardInputs, TheChartFileFailsAtEveryWriteAndClose) {
  const std::string chart = wholeChart();
  ASSERT_FALSE(chart.empty());
  for (const auto op : {FaultyDrives::Op::Write, FaultyDrives::Op::Close}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(op)));
      ChartRunOnDrives r;
      r.drives.failAt(op, n, ErrorNumber::DiskFull);
      r.run();
      if (r.drives.calls(op) < n) break;
      // A failed write is an error line; a failed close of a file only read (DISKDRVE)
      // takes the chart's own path.
      if (op == FaultyDrives::Op::Write) {
        EXPECT_TRUE(r.errorShown());
      }
      if (r.temp.hasFile('C', "HOUSE.CRT")) {
        const std::string kept = r.temp.readFile('C', "HOUSE.CRT");
        EXPECT_EQ(chart.compare(0, kept.size(), kept), 0) << kept;
      }
      ASSERT_LT(n, 2000);
    }
  }
}

// Below the drives, each call that writes, syncs, closes or renames the chart file, or
// opens or syncs its directory, fails in turn: always an error line and never a saved
// chart after it, and the chart file is its older self, whole, or a beginning of the
// new chart (a chart broken off keeps its lines); no temporary file is left.
TEST(ChartHardInputs, EveryFileCallOfTheChartFileFailsInTurn) {
  const std::string chart = wholeChart();
  ASSERT_FALSE(chart.empty());
  for (const ReplacingFault& fault : kReplacingFaults) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("file call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(fault.call)));
      ChartRunOnDrives r;
      r.temp.writeFile('C', "HOUSE.CRT", "OLD CHART\r\n");
      // Only the chart file is closed through a temporary name.
      r.fileCalls.failAt(fault.call, n, fault.error, FailingFileCalls::Mode::Once,
                         fault.call == FileCall::Close ? ".~lb-" : "");
      r.run();
      if (r.fileCalls.faultCalls(fault.call) < n) break;
      EXPECT_TRUE(r.errorShown());
      const std::string& last = r.device.snapshots().back();
      EXPECT_EQ(last.find("Chart Saved"), std::string::npos) << last;
      const std::string kept = r.temp.readFile('C', "HOUSE.CRT");
      if (kept != "OLD CHART\r\n") {
        EXPECT_EQ(chart.compare(0, kept.size(), kept), 0) << kept;
      }
      for (const std::string& name : r.temp.fileNames('C')) EXPECT_FALSE(isTemporaryName(name)) << name;
      ASSERT_LT(n, 2000);
    }
  }
}

}  // namespace
}  // namespace lb
