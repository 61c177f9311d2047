// Every report program against its inputs cut short at every byte, and against a failed
// write or close at every point of a report: never a crash, never "---REPORT PREPARED---"
// for a report that could not be read or written whole, the lines written so far kept,
// the register unchanged and no work file left behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/replacing_file.h"
#include "reports/by_amount/amount_report.h"
#include "reports/by_category/category_report.h"
#include "reports/by_date/date_report.h"
#include "reports/by_name/name_group_report.h"
#include "reports/by_number/check_number_report.h"
#include "run/run_fixture.h"
#include "sort_engine/sort_engine.h"

namespace lb::test {
namespace {

// Two checks (the first with a special description) and the end marker.
std::string registerBytes() {
  std::string bytes = registerRecord(1101, "26-01-05", "GROCER", 12.5, 1) +
                      registerRecord(1102, "26-01-06", "RENT", -500, 2) + endMarker();
  bytes[53 - 2] = 1;  // record 1: special description 1
  return bytes;
}
const std::string kRegister = registerBytes();
const std::size_t kMarkerPayeeEnd = 2 * 53 + 16 + 8;  // the marker's "||||||||" is whole from here on

// 71 entries, the first with a label and a name, the rest of empty lines ended by CR
// alone: the smallest file that holds them all.
std::string smallCategoryFile() { return "F\rFOOD\r\r" + std::string(210, '\r'); }
const std::string kCategories = smallCategoryFile();
const std::string kFileDate = " 3" + blanks(24) + blanks(26) + "B:HOUSE   1-01-26 12-31-26";
const std::string kAccounts = "CKCHECKING" + blanks(12);
const std::string kDescriptions = "ROOF REPAIR" + blanks(53);

struct Program {
  const char* name;
  const ReportProgram& (*program)();
  std::string keysBeforePeriod;  // from the start to the report period
  std::string keysAfterPeriod;   // from the period to the end of the report (to disk)
  std::string reportFile;        // on drive C
};

std::vector<Program> programs() {
  return {
      {"LBSERIAL", lbserialProgram, "\rHOUSE\rBHOUSE\r", "C", "HOUSE.NBR"},
      {"LBSUMS", lbsumsProgram, "\rHOUSE\rBHOUSE\r", "C", "HOUSE.AMD"},
      {"LBCHRON", lbchronProgram, "\rHOUSE\rBHOUSE\r", "CD\r", "HOUSE.DTE"},
      {"LBPAYEE", lbpayeeProgram, "\rHOUSE\rBHOUSE\r", "CND", "HOUSE.NME"},
      {"LBKINDS", lbkindsProgram, "\rHOUSE\rHOUSE\rB", "CD", "HOUSE.CAT"},
  };
}

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// The fixture's drives, the real sort engine run in place of SORT.EXE on them.
struct ReportRunOnDrives {
  RunFixture f;
  std::ostringstream engineSaid;
  std::string registerWritten = kRegister;  // the register's bytes, never changed by a run
  explicit ReportRunOnDrives(bool storedPeriod = true) {
    f.temp.writeFile('B', "HOUSE.LBD", kRegister);
    f.temp.writeFile('B', "HOUSE.CDE", kCategories);
    f.temp.writeFile('B', "ACCTLST", kAccounts);
    f.temp.writeFile('B', "SPCDESC", kDescriptions);
    if (storedPeriod) f.temp.writeFile('B', "FILEDATE", kFileDate);
    f.programs.onRun = [this](const std::string&) { return runSortEngine(f.drives, engineSaid); };
  }
  void go(const Program& p, const std::string& keys) {
    try {
      f.run(p.program(), keys);
    } catch (const ProgramStarted& started) {
      startedProgram = started.name;  // the installer, say: the exec that never returns
    }
  }
  std::string startedProgram;
  bool prepared() const { return f.device.anySnapshotHolds("---REPORT PREPARED---"); }
  bool failureShown(const Program& p) const {
    const ProgramTexts& t = p.program().texts;
    const FakeConsoleDevice& d = f.device;
    return d.anySnapshotHolds("*** ERROR NUMBER ") || d.anySnapshotHolds(t.notOnDiskMessage) ||
           d.anySnapshotHolds("Aborting.") || d.anySnapshotHolds("JMPTABLE") ||
           d.anySnapshotHolds("I need to create a data file called JMP") || d.anySnapshotHolds(t.driveFileMessage);
  }
  void expectNothingLeftAndRegisterUnchanged() const {
    EXPECT_EQ(f.temp.readFile('B', "HOUSE.LBD"), registerWritten);
    for (const std::string& name : f.temp.fileNames('C')) {
      EXPECT_FALSE(isTemporaryName(name)) << "temporary file left: " << name;
      // The loader leaves its swap file only with a message that ends the program.
      if (name == "ZZYXTYTW.VEV") {
        EXPECT_TRUE(loaderMessageShown()) << f.lastScreen();
      }
    }
  }
  // The sort loader's messages end in "Aborting." or name the jump table.
  bool loaderMessageShown() const {
    if (f.device.snapshots().empty()) return false;
    const std::string& s = f.lastScreen();
    return s.find("Aborting.") != std::string::npos || s.find("JMPTABLE") != std::string::npos;
  }
};

class HardInputs : public ::testing::TestWithParam<Program> {
 protected:
  // The tables make thousands of runs, and each syncs its report and the report's
  // directory: on a memory file system a sync costs nothing, so the drives go there.
  static void SetUpTestSuite() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
      ::setenv("TMPDIR", "/dev/shm", 1);
    }
  }
  std::string keys() const { return GetParam().keysBeforePeriod + GetParam().keysAfterPeriod; }
};

// Each input file cut at every length: the report is prepared exactly when what it
// needs of the file is still there.
TEST_P(HardInputs, EveryInputCutAtEveryByte) {
  const Program& p = GetParam();
  struct Input {
    char drive;
    const char* name;
    std::string bytes;
    std::function<bool(const std::string& cut)> whole;  // the report can be made from the cut
  };
  const std::vector<Input> inputs = {
      {'B', "HOUSE.LBD", kRegister, [](const std::string& c) { return c.size() >= kMarkerPayeeEnd; }},
      {'B', "HOUSE.CDE", kCategories, [](const std::string& c) { return splitDosLines(c).size() >= 213; }},
      {'B', "ACCTLST", kAccounts, [](const std::string&) { return true; }},
      {'B', "SPCDESC", kDescriptions, [](const std::string&) { return true; }},
      {'A', "DISKDRVE", "B\r\n", [](const std::string& c) { return !c.empty(); }},
      {'A', "JMP", std::string(256, 'J'), [](const std::string& c) { return c.size() == 256; }},
  };
  // The support files and the program disk are read by the one dialogue every program
  // shares: they are cut for the two orders of it (register first, category file first).
  const bool dialogueOrder = std::string(p.name) == "LBSERIAL" || std::string(p.name) == "LBKINDS";
  for (const Input& input : inputs) {
    if (!dialogueOrder && std::string(input.name) != "HOUSE.LBD") continue;
    for (std::size_t length = 0; length <= input.bytes.size(); ++length) {
      SCOPED_TRACE(std::string(input.name) + " cut to " + std::to_string(length) + " bytes");
      ReportRunOnDrives r;
      const std::string cut = input.bytes.substr(0, length);
      r.f.temp.writeFile(input.drive, input.name, cut);
      if (std::string(input.name) == "HOUSE.LBD") r.registerWritten = cut;
      r.go(p, keys());
      const bool prepared = r.prepared();
      if (prepared != input.whole(cut)) {
        // LBCHRON ends its report, as no error, at a record whose printed date starts
        // below 1: the zero bytes of a register cut inside a record's date are such a
        // date. Only the records before it are in the report.
        const bool earlyStop = std::string(p.name) == "LBCHRON" && prepared && std::string(input.name) == "HOUSE.LBD" &&
                               r.f.temp.readFile('C', p.reportFile).find("RENT") == std::string::npos;
        ASSERT_TRUE(earlyStop) << "prepared: " << prepared << "\n" << r.f.lastScreen();
      }
      r.expectNothingLeftAndRegisterUnchanged();
    }
  }
}

// FILEDATE cut anywhere: the period is found or asked (the keys then answer the date
// questions and the run ends when they run out); never a crash, never a shorter file.
TEST_P(HardInputs, FileDateCutAtEveryByte) {
  const Program& p = GetParam();
  if (std::string(p.name) != "LBSERIAL" && std::string(p.name) != "LBKINDS") GTEST_SKIP() << "the shared dialogue";
  for (std::size_t length = 0; length <= kFileDate.size(); ++length) {
    SCOPED_TRACE("FILEDATE cut to " + std::to_string(length) + " bytes");
    ReportRunOnDrives r;
    r.f.temp.writeFile('B', "FILEDATE", kFileDate.substr(0, length));
    r.go(p, keys());
    EXPECT_GE(r.f.temp.readFile('B', "FILEDATE").size(), length);
    r.expectNothingLeftAndRegisterUnchanged();
  }
}

// The sorted list cut at every length (the engine's list, then cut): prepared exactly
// when the cut still names the end marker.
TEST_P(HardInputs, SortedListCutAtEveryByte) {
  const Program& p = GetParam();
  std::string list;
  {
    ReportRunOnDrives whole;
    whole.go(p, keys());
    ASSERT_TRUE(whole.prepared()) << whole.f.lastScreen();
    list = whole.f.temp.readFile('C', "NEWSORT");
  }
  for (std::size_t length = 0; length <= list.size(); ++length) {
    SCOPED_TRACE("NEWSORT cut to " + std::to_string(length) + " bytes");
    ReportRunOnDrives r;
    const std::string cut = list.substr(0, length);
    r.f.programs.onRun = [&](const std::string&) {
      runSortEngine(r.f.drives, r.engineSaid);
      r.f.temp.writeFile('C', "NEWSORT", cut);
      return 0;
    };
    r.go(p, keys());
    bool namesMarker = false;
    for (const std::string& line : splitDosLines(cut)) namesMarker = namesMarker || line == "3";
    ASSERT_EQ(r.prepared(), namesMarker) << r.f.lastScreen();
  }
}

// A write or a close that fails at every point of a run in turn (the sort request, the
// swap file, the engine's list, FILEDATE, the report and the totals file): the run ends
// in a failure message, never in "---REPORT PREPARED---"; the report holds a beginning
// of the whole report; nothing temporary is left.
TEST_P(HardInputs, AWriteOrCloseFailsAtEveryPoint) {
  const Program& p = GetParam();
  const std::string dates = "1-01-26\r12-31-26\r";
  const std::string keys = p.keysBeforePeriod + dates + p.keysAfterPeriod;
  std::string report;
  {
    ReportRunOnDrives whole(false);
    whole.go(p, keys);
    ASSERT_TRUE(whole.prepared()) << whole.f.lastScreen();
    report = whole.f.temp.readFile('C', p.reportFile);
  }
  struct Fault {
    FaultyDrives::Op op;
    ErrorNumber error;
    FaultyDrives::Mode mode;
  };
  const Fault faults[] = {
      {FaultyDrives::Op::Write, ErrorNumber::DiskFull, FaultyDrives::Mode::Once},
      {FaultyDrives::Op::Close, ErrorNumber::DiskFull, FaultyDrives::Mode::Once},
      {FaultyDrives::Op::Open, ErrorNumber::DiskWriteProtected, FaultyDrives::Mode::Persistent},
  };
  for (const Fault& fault : faults) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(fault.op)));
      ReportRunOnDrives r(false);
      r.f.drives.failAt(fault.op, n, fault.error, fault.mode);
      r.go(p, keys);
      if (r.f.drives.calls(fault.op) < n) {
        EXPECT_TRUE(r.prepared());
        break;
      }
      EXPECT_FALSE(r.prepared()) << r.f.lastScreen();
      // A failed write is always a message; a failed open or close of a file that is
      // only read may take the dialogue's own path (the installer for the jump file,
      // the not-found screen for the category file).
      if (fault.op == FaultyDrives::Op::Write) {
        EXPECT_TRUE(r.failureShown(p)) << r.f.lastScreen();
      }
      if (r.f.temp.hasFile('C', p.reportFile)) {
        const std::string kept = r.f.temp.readFile('C', p.reportFile);
        EXPECT_EQ(report.compare(0, kept.size(), kept), 0) << "not a beginning of the report: " << kept;
      }
      r.expectNothingLeftAndRegisterUnchanged();
      ASSERT_LT(n, 5000) << "the run never got past the fault";
    }
  }
}

// Below the drives, once the sort is done, each call that writes, syncs, closes or
// renames a file that stays (the report, LBKINDS's totals file), or opens or syncs
// its directory, fails at every point in turn, with the errors a disk gives: never
// "---REPORT PREPARED---", always a failure message, and each such file is either its
// older self, whole, or a beginning of the new one (a report broken off keeps its
// lines); no temporary file is left and the register is unchanged.
TEST_P(HardInputs, EveryFileCallFailsAtEveryPoint) {
  const Program& p = GetParam();
  const bool totals = std::string(p.name) == "LBKINDS";
  std::string report;
  std::string totalsFile;
  {
    ReportRunOnDrives whole;
    whole.go(p, keys());
    ASSERT_TRUE(whole.prepared()) << whole.f.lastScreen();
    report = whole.f.temp.readFile('C', p.reportFile);
    if (totals) totalsFile = whole.f.temp.readFile('B', "HOUSE.CTD");
  }
  struct Fault {
    FileCall call;
    int error;
    FailingFileCalls::Mode mode;
  };
  const Fault faults[] = {
      {FileCall::Write, ENOSPC, FailingFileCalls::Mode::Once},
      {FileCall::Write, EDQUOT, FailingFileCalls::Mode::Persistent},
      {FileCall::Sync, EIO, FailingFileCalls::Mode::Once},
      {FileCall::Close, EIO, FailingFileCalls::Mode::Once},
      {FileCall::Rename, EROFS, FailingFileCalls::Mode::Once},
      {FileCall::OpenDirectory, EMFILE, FailingFileCalls::Mode::Once},
      {FileCall::SyncDirectory, EIO, FailingFileCalls::Mode::Once},
  };
  // The file at `name` is its old bytes or a beginning of `whole`.
  const auto oldOrBeginning = [](const RunFixture& f, char drive, const char* name, const std::string& old,
                                 const std::string& whole) {
    const std::string now = f.temp.readFile(drive, name);
    if (now == old) return;
    EXPECT_EQ(whole.compare(0, now.size(), now), 0)
        << name << " is neither the old file nor a beginning of the new one: " << now;
  };
  for (const Fault& fault : faults) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("file call " + std::to_string(n) + " of kind " + std::to_string(static_cast<int>(fault.call)) +
                   (fault.mode == FailingFileCalls::Mode::Persistent ? " and every later one" : ""));
      ReportRunOnDrives r;
      r.f.temp.writeFile('C', p.reportFile, "OLD REPORT\r\n");
      if (totals) r.f.temp.writeFile('B', "HOUSE.CTD", "OLD TOTALS\r\n");
      bool armed = false;
      r.f.programs.onRun = [&](const std::string&) {
        const int status = runSortEngine(r.f.drives, r.engineSaid);
        // Only the files that stay are closed through a temporary name; files that are
        // only read may fail to close without harm.
        r.f.fileCalls.failAt(fault.call, n, fault.error, fault.mode, fault.call == FileCall::Close ? ".~lb-" : "");
        armed = true;
        return status;
      };
      r.go(p, keys());
      ASSERT_TRUE(armed) << r.f.lastScreen();
      if (r.f.fileCalls.faultCalls(fault.call) < n) {
        EXPECT_TRUE(r.prepared()) << r.f.lastScreen();
        break;
      }
      EXPECT_FALSE(r.prepared()) << r.f.lastScreen();
      EXPECT_TRUE(r.failureShown(p)) << r.f.lastScreen();
      oldOrBeginning(r.f, 'C', p.reportFile.c_str(), "OLD REPORT\r\n", report);
      if (totals) oldOrBeginning(r.f, 'B', "HOUSE.CTD", "OLD TOTALS\r\n", totalsFile);
      for (const char drive : {'A', 'B', 'C'}) {
        for (const std::string& name : r.f.temp.fileNames(drive)) {
          EXPECT_FALSE(isTemporaryName(name)) << "temporary file left on " << drive << ": " << name;
        }
      }
      r.expectNothingLeftAndRegisterUnchanged();
      ASSERT_LT(n, 5000) << "the run never got past the fault";
    }
  }
}

// The printer failing at its N-th write or at its close, for the programs that print.
TEST_P(HardInputs, ThePrinterFailsAtEveryPoint) {
  const Program& p = GetParam();
  if (!p.program().texts.asksDestination) GTEST_SKIP() << p.name << " always writes a file";
  std::string printerKeys = keys();
  printerKeys.replace(printerKeys.rfind('D'), 1, "P\r");
  for (const auto op : {FakePrinter::Op::Write, FakePrinter::Op::Close}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("printer call " + std::to_string(n));
      ReportRunOnDrives r;
      r.f.printer.failAt(op, n, ErrorNumber::OutOfPaper);
      r.go(p, printerKeys);
      if (r.f.printer.calls(op) < n) {
        EXPECT_TRUE(r.prepared()) << r.f.lastScreen();
        break;
      }
      EXPECT_FALSE(r.prepared());
      EXPECT_TRUE(r.failureShown(p)) << r.f.lastScreen();
      r.expectNothingLeftAndRegisterUnchanged();
      ASSERT_LT(n, 5000);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllReportPrograms, HardInputs, ::testing::ValuesIn(programs()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lb::test
