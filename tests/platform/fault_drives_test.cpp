// The test doubles: FaultyDrives failing chosen calls, FakePrinter and FakePrograms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expect_error.h"
#include "support/fake_printer.h"
#include "support/fake_programs.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

using Op = FaultyDrives::Op;

// Each test wraps real temporary drives in a FaultyDrives, arms a fault with failAt, and then
// compares what reached the host file with what the calls reported. A fault without a mode strikes
// one call: here writes 1 and 2 pass, write 3 throws and leaves no bytes, and write 4 passes
// again. The failed call still counts, so calls gives 4 for three stored lines.
TEST(FaultyDrivesTest, FailsTheNthWriteOnceAndWritesNothingForIt) {
  TempDrives temp;
  FaultyDrives drives(temp.drives());
  auto out = drives.createText(DosPath::parse("B:HOUSE.NBR"));
  drives.failAt(Op::Write, 3, ErrorNumber::DiskFull);
  out->write("1\r\n");
  out->write("2\r\n");
  EXPECT_LB_ERROR(out->write("3\r\n"), ErrorNumber::DiskFull);
  out->write("4\r\n");
  out->close();
  EXPECT_EQ(temp.readFile('B', "HOUSE.NBR"), "1\r\n2\r\n4\r\n");
  EXPECT_EQ(drives.calls(Op::Write), 4);
}

TEST(FaultyDrivesTest, APersistentFaultFailsEveryCallFromThenOn) {
  TempDrives temp;
  FaultyDrives drives(temp.drives());
  // Records are 2 bytes long, so record n starts at byte (n - 1) * 2 of the file.
  auto f = drives.openRandom(DosPath::parse("B:FILEDATE"), 2, RandomAccess::ReadWrite);
  drives.failAt(Op::Write, 2, ErrorNumber::DiskWriteProtected, FaultyDrives::Mode::Persistent);
  f->write(1, TempDrives::bytes("ab"));
  for (int n = 2; n <= 5; ++n) {
    EXPECT_LB_ERROR(f->write(n, TempDrives::bytes("cd")), ErrorNumber::DiskWriteProtected);
  }
  // Without this the persistent fault would also refuse the write of record 3.
  drives.clearFaults();
  f->write(3, TempDrives::bytes("ef"));
  f->close();
  // Record 2 was never stored, so bytes 2 and 3 are the zero-filled gap between record 1 at 0 and
  // record 3 at 4. The explicit length keeps the string from ending at the first NUL.
  EXPECT_EQ(temp.readFile('B', "FILEDATE"), std::string("ab\0\0ef", 6));
}

TEST(FaultyDrivesTest, CountsCallsAcrossEveryFileItOpened) {
  TempDrives temp;
  temp.writeFile('B', "X.CDE", "a\r\nb\r\n");
  FaultyDrives drives(temp.drives());
  auto random = drives.openRandom(DosPath::parse("B:ACCTLST"), 22, RandomAccess::ReadWrite);
  auto lines = drives.openLineInput(DosPath::parse("B:X.CDE"));
  // The read count is shared by both files: the random file's read is 1, the line file's is 2, and
  // the random file's next one is 3, which fails.
  drives.failAt(Op::Read, 3, ErrorNumber::DiskMediaError);
  random->read(1);
  lines->readLine();
  EXPECT_LB_ERROR(random->read(2), ErrorNumber::DiskMediaError);
  EXPECT_EQ(lines->readLine(), "b");  // the failed read consumed nothing
  EXPECT_EQ(drives.calls(Op::Open), 2);
  // Two reads on each file, the failed one included.
  EXPECT_EQ(drives.calls(Op::Read), 4);
}

TEST(FaultyDrivesTest, FailsOpensClosesAndTheDriveOperations) {
  TempDrives temp;
  temp.writeFile('B', "A.LBD", "x");
  FaultyDrives drives(temp.drives());
  drives.failAt(Op::Open, 1, ErrorNumber::DiskNotReady);
  EXPECT_LB_ERROR(drives.createText(DosPath::parse("B:NEW")), ErrorNumber::DiskNotReady);
  EXPECT_FALSE(temp.hasFile('B', "NEW"));
  // The fault on opening was used up by the call above, so the same path can now be created.
  auto out = drives.createText(DosPath::parse("B:NEW"));

  drives.failAt(Op::Close, 1, ErrorNumber::DiskFull);
  EXPECT_LB_ERROR(out->close(), ErrorNumber::DiskFull);
  // A failed close must leave the file closable, so that a caller can try again.
  EXPECT_NO_THROW(out->close());

  drives.failAt(Op::List, 1, ErrorNumber::DiskNotReady);
  EXPECT_LB_ERROR(drives.list('B', "*.LBD"), ErrorNumber::DiskNotReady);
  EXPECT_EQ(drives.list('B', "*.LBD"), std::vector<std::string>{"A.LBD"});

  drives.failAt(Op::Remove, 1, ErrorNumber::DiskWriteProtected);
  EXPECT_LB_ERROR(drives.remove(DosPath::parse("B:A.LBD")), ErrorNumber::DiskWriteProtected);
  // The refused removal must leave the file in place; the renames below depend on it too.
  EXPECT_TRUE(drives.exists(DosPath::parse("B:A.LBD")));

  drives.failAt(Op::Rename, 1, ErrorNumber::DiskFull);
  EXPECT_LB_ERROR(drives.rename(DosPath::parse("B:A.LBD"), DosPath::parse("B:C.LBD")), ErrorNumber::DiskFull);
  drives.rename(DosPath::parse("B:A.LBD"), DosPath::parse("B:C.LBD"));
  EXPECT_TRUE(temp.hasFile('B', "C.LBD"));
}

// A report broken off by a failed write is closed by the error report: the lines
// written before the failure are put in place.
TEST(FaultyDrivesTest, EveryWriteOfAReportCanFailAndTheEarlierLinesStay) {
  TempDrives temp;
  const std::vector<std::string> lines = {"ONE\r\n", "TWO\r\n", "THREE\r\n", "FOUR\r\n"};
  // Fails each write in turn. With failing = 3 the file must hold "ONE\r\nTWO\r\n".
  for (int failing = 1; failing <= static_cast<int>(lines.size()); ++failing) {
    SCOPED_TRACE(failing);
    // A new wrapper for each pass starts the write count at zero again.
    FaultyDrives drives(temp.drives());
    drives.failAt(Op::Write, failing, ErrorNumber::DiskFull);
    std::string expected;
    // Declared outside the try block so that the handler can still close the file the failed write
    // left open.
    std::unique_ptr<TextOutput> out;
    try {
      out = drives.createText(DosPath::parse("B:R.NBR"));
      for (const std::string& line : lines) {
        out->write(line);
        // Reached only when the write did not throw, so expected holds just the lines accepted
        // before the failure.
        expected += line;
      }
      out->close();
      ADD_FAILURE() << "no write failed";
    } catch (const LbError& e) {
      EXPECT_EQ(e.errorNumber(), ErrorNumber::DiskFull);
      // Only a write fault is armed, so this close succeeds and the lines can be read back.
      out->close();
    }
    EXPECT_EQ(temp.readFile('B', "R.NBR"), expected);
  }
}

TEST(FaultyDrivesTest, FilesOutliveTheFaultyDrives) {
  TempDrives temp;
  std::unique_ptr<TextOutput> out;
  {
    // The wrapper is destroyed at the end of this block while its file is still open, so the file
    // may not depend on the wrapper for its later write and close.
    FaultyDrives drives(temp.drives());
    out = drives.createText(DosPath::parse("B:KEEP"));
  }
  out->write("still here");
  out->close();
  EXPECT_EQ(temp.readFile('B', "KEEP"), "still here");
}

TEST(FakePrinterTest, KeepsTheBytesAndFailsChosenCalls) {
  FakePrinter printer;
  auto out = printer.open();
  out->write("A\r\n");
  // The count starts when the fault is armed: "A" is already printed, and write 1 is the next one.
  printer.failAt(FakePrinter::Op::Write, 1, ErrorNumber::OutOfPaper);
  EXPECT_LB_ERROR(out->write("B\r\n"), ErrorNumber::OutOfPaper);
  out->write("C\r\n");
  out->close();
  EXPECT_EQ(printer.printed(), "A\r\nC\r\n");
  EXPECT_EQ(printer.closes(), 1);
  printer.failAt(FakePrinter::Op::Open, 1, ErrorNumber::DeviceUnavailable);
  EXPECT_LB_ERROR(printer.open(), ErrorNumber::DeviceUnavailable);
}

TEST(FakeProgramsTest, RecordsStartsAndRuns) {
  FakePrograms programs{"LBMENU", "SORT.EXE"};
  programs.onRun = [](const std::string&) { return 3; };
  EXPECT_EQ(programs.runAndWait("SORT.EXE"), 3);
  // The name is checked before onRun matters: LB is not in the installed list, so the handler's 3
  // is not returned.
  EXPECT_LB_ERROR(programs.runAndWait("LB"), ErrorNumber::FileNotFound);
  EXPECT_LB_ERROR(programs.start("LB"), ErrorNumber::FileNotFound);
  // A successful start is reported by an exception, since control does not come back to the
  // caller.
  EXPECT_THROW(programs.start("LBMENU"), ProgramStarted);
  EXPECT_TRUE(programs.isInstalled("LBMENU"));
  // Attempts are recorded in call order even when the program is not found, so LB appears in both
  // lists.
  EXPECT_EQ(programs.started, (std::vector<std::string>{"LB", "LBMENU"}));
  EXPECT_EQ(programs.ran, (std::vector<std::string>{"SORT.EXE", "LB"}));
}

}  // namespace
}  // namespace lb
