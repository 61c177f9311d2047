// Faults that must never pass as a good report: a stale sorted list under another case,
// huge or broken support files, read-only support files, two programs on one drive tree.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <new>
#include <thread>

#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"
#include "support/expect_error.h"

namespace lb::test {
namespace {

const std::string kToReportDrive = "\rHOUSE\rBHOUSE\r";
const std::string kStoredPeriod = " 3" + blanks(24) + blanks(26) + "B:HOUSE   2-15-82 12-31-82";

bool prepared(const RunFixture& f) { return f.device.anySnapshotHolds("---REPORT PREPARED---"); }

// Some screen of the run holds `line` as a whole row.
bool anyScreenHasLine(const RunFixture& f, const std::string& line) {
  for (const std::string& s : f.device.snapshots()) {
    if (("\n" + s).find("\n" + line + "\n") != std::string::npos) return true;
  }
  return false;
}

std::string lastFirstRow(const RunFixture& f) { return f.rowAt(f.device.snapshots().size() - 1, 1); }

// NEWSORT and newsort on the report drive (files copied from an old disk keep their
// case); the engine fails and writes nothing. Neither stale list may drive the report.
TEST(ReportFaults, AStaleSortedListUnderAnotherCaseIsNeverRead) {
  RunFixture f;
  f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
  f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n");
  f.temp.writeFile('C', "newsort", "2\r\n");
  f.programs.onRun = [](const std::string&) { return 1; };
  f.run(lbserialTexts(), kToReportDrive + "C");
  EXPECT_FALSE(prepared(f));
  EXPECT_EQ(lastFirstRow(f), at(15, "*** THAT FILE NOT ON THIS DISK ***"));
  EXPECT_FALSE(f.temp.hasFile('C', "newsort"));
}

// The jump file is only opened: a 64 GB one starts the program at once.
TEST(ReportFaults, AHugeJumpFileIsOnlyOpened) {
  RunFixture f;
  std::filesystem::resize_file(f.temp.path('A', "JMP"), 64ull << 30);
  f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
  const auto begin = std::chrono::steady_clock::now();
  f.run(lbserialTexts(), kToReportDrive + "C");
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  EXPECT_TRUE(prepared(f));
}

// Huge support files: DISKDRVE ends the program with its message, a category file
// goes to the error report, and neither is read past what is needed.
TEST(ReportFaults, HugeLineFilesEndInTheirMessages) {
  {
    RunFixture f;
    f.temp.writeFile('A', "DISKDRVE", "");
    std::filesystem::resize_file(f.temp.path('A', "DISKDRVE"), 64ull << 30);
    EXPECT_EQ(f.run(lbserialTexts(), ""), 1);
    EXPECT_NE(f.lastScreen().find(lbserialTexts().driveFileMessage), std::string::npos) << f.lastScreen();
  }
  {
    RunFixture f;
    f.temp.writeFile('B', "HOUSE.CDE", "");
    std::filesystem::resize_file(f.temp.path('B', "HOUSE.CDE"), 64ull << 30);
    f.run(lbserialTexts(), kToReportDrive);
    EXPECT_EQ(lastFirstRow(f), at(15, "*** ERROR NUMBER  7  AT LINE NUMBER:  310  ***"));
  }
  {
    RunFixture f;  // 71 whole entries, then 64 GB more: only the entries are read
    f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
    std::filesystem::resize_file(f.temp.path('B', "HOUSE.CDE"), 64ull << 30);
    f.run(lbserialTexts(), kToReportDrive + "C");
    EXPECT_TRUE(prepared(f));
  }
}

// Memory that runs out in a report is the error report's out of memory, not an abort.
TEST(ReportFaults, RunningOutOfMemoryIsErrorSeven) {
  RunFixture f;
  f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
  ReportProgram greedy = stubProgram(lbserialTexts());
  greedy.writeReport = [](ReportSession&) { throw std::bad_alloc(); };
  f.run(greedy, kToReportDrive + "C");
  EXPECT_EQ(lastFirstRow(f), at(15, "*** ERROR NUMBER  7  AT LINE NUMBER:  0  ***"));
}

// Drives whose support drive B is write-protected: any open for writing there fails
// as the disk would.
class WriteProtectedB : public Drives {
 public:
  explicit WriteProtectedB(Drives& inner) : inner_(inner) {}
  std::unique_ptr<RandomFile> openRandom(const DosPath& p, std::size_t n, RandomAccess a,
                                         bool* created = nullptr) override {
    if (p.drive != 'B' || a == RandomAccess::ReadOnly) return inner_.openRandom(p, n, a, created);
    if (a == RandomAccess::ReadWrite) throw LbError(ErrorNumber::DiskWriteProtected, "write-protected " + p.text());
    return inner_.openRandom(p, n, inner_.exists(p) ? a : RandomAccess::ReadOnly, created);
  }
  std::unique_ptr<LineInput> openLineInput(const DosPath& p) override { return inner_.openLineInput(p); }
  std::unique_ptr<TextOutput> createText(const DosPath& p) override {
    if (p.drive == 'B') throw LbError(ErrorNumber::DiskWriteProtected, "write-protected " + p.text());
    return inner_.createText(p);
  }
  bool exists(const DosPath& p) override { return inner_.exists(p); }
  void remove(const DosPath& p) override { inner_.remove(p); }
  void rename(const DosPath& a, const DosPath& b) override { inner_.rename(a, b); }
  std::vector<std::string> list(char d, std::string_view p) override { return inner_.list(d, p); }

 private:
  Drives& inner_;
};

TEST(ReportFaults, AWriteProtectedSupportDiskServesStoredPeriods) {
  RunFixture f;
  f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
  f.temp.writeFile('B', "ACCTLST", "CKCHECKING" + blanks(12));
  f.temp.writeFile('B', "SPCDESC", blanks(64));
  WriteProtectedB drives(f.temp.drives());
  ProgramContext context{f.device, f.console, drives, f.programs, f.printer, f.notes};
  const ReportProgram program = stubProgram(lbserialTexts());
  f.device.addKeys(kToReportDrive + "C");
  runProgramBody(context, [&](ProgramContext& c) { runReportProgram(c, program); });
  EXPECT_TRUE(prepared(f));
  EXPECT_EQ(f.temp.readFile('C', "HOUSE.NBR"), "REPORT FOR HOUSE\r\n");

  // A period that must be stored still needs the disk: error 70 as before.
  RunFixture g;
  WriteProtectedB protectedG(g.temp.drives());
  ProgramContext contextG{g.device, g.console, protectedG, g.programs, g.printer, g.notes};
  g.device.addKeys(kToReportDrive + "2-15-82\r12-31-82\r");
  runProgramBody(contextG, [&](ProgramContext& c) { runReportProgram(c, program); });
  EXPECT_TRUE(anyScreenHasLine(g, at(15, "*** ERROR NUMBER  70  AT LINE NUMBER:  400  ***")));
}

// While one program sorts, another on the same drive tree cannot take the drives: it
// waits until the first has opened its sorted list.
TEST(ReportFaults, ASecondProgramWaitsForTheFirstsSort) {
  RunFixture f;
  f.temp.writeFile('B', "FILEDATE", kStoredPeriod);
  std::atomic<bool> secondHasTheDrives{false};
  std::thread second;
  bool heldDuringSort = false;
  f.programs.onRun = [&](const std::string&) {
    second = std::thread([&] {
      HostDrives other(f.temp.root());
      const auto lock = other.lockDrives("CA");
      secondHasTheDrives = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    heldDuringSort = !secondHasTheDrives;
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n");
    return 0;
  };
  f.run(lbserialTexts(), kToReportDrive + "C");
  second.join();
  EXPECT_TRUE(heldDuringSort);
  EXPECT_TRUE(secondHasTheDrives);
  EXPECT_TRUE(prepared(f));
}

}  // namespace
}  // namespace lb::test
