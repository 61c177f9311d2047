// The sort loader: the swap file, the jump table, the engine run, each failure it reports,
// and each of the six messages a report program shows for them.
#include "shared/sort/sort_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shared/run/sort_failure_screen.h"
#include "shared/sort/jump_table.h"
#include "sort/register_bytes.h"
#include "sort_engine/sort_engine.h"
#include "support/fake_console_device.h"
#include "support/fake_program_starter.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Runs the sort loader against temporary files, a fake console and a fake program starter, and
// checks what it leaves on disk and screen. Before the engine starts, a good run has deleted the
// old NEWSORT, written a swap file of 524 records of 128 bytes, 67072 in all, and shown the
// screen; afterwards the swap file is removed. runSort() returns a failure as a value, while
// runSortOrExit() shows its message and throws ProgramExit. Tests bring on failures through the
// files, the installed programs or faults set in the drives, arranged before the loader is called.
constexpr std::size_t kSwapFileBytes = 524 * 128;
// Differs from 1, the status the failures here end with, so a normal return cannot pass for a
// failure.
constexpr int kNoExit = -1;

class SortLoaderTest : public ::testing::Test {
 protected:
  // The jump table is in place from the start, so a test reaches the engine unless it arranges
  // otherwise. missingDrives lets a derived fixture leave a drive out, which has to be settled as
  // temp_ is built.
  explicit SortLoaderTest(std::string_view missingDrives = {}) : temp_(missingDrives) {
    const std::vector<std::uint8_t> table = makeJumpTable();
    temp_.writeFile('A', "JMP", std::string(table.begin(), table.end()));
  }

  // The exit status the loader ended the program with, or kNoExit when it returned.
  int runLoader() {
    try {
      runSortOrExit(device_, drives_, programs_, 'C');
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return kNoExit;
  }

  // Rows 1 to 4 of the screen.
  std::vector<std::string> topRows() const { return {device_.row(1), device_.row(2), device_.row(3), device_.row(4)}; }

  TempDrives temp_;
  // Wraps temp_, so it has to be declared after it: members are initialised in the order of their
  // declaration.
  FaultyDrives drives_{temp_.drives()};
  FakeConsoleDevice device_;
  FakeProgramStarter programs_{"SORT.EXE"};
};

TEST_F(SortLoaderTest, RunsTheEngineBetweenTheSwapFileAndItsRemoval) {
  temp_.writeFile('A', "$$$$$$$$.PRM",
                  "2\\A\\C\\B\\HOME.LBD\\C\\NEWSORT\\0\\53\\N\\N\\C\\17\\19\\A\\A\\0\\N\\D\\1\\8\\D\\L\\1\\0\r\n");
  // ZED is written as record 1 and ABLE as record 2, so the right list is 2, 1, 3. The old list
  // says 1, 2, 3 and cannot pass for it.
  TestRecord second;
  second.payee = "ZED";
  TestRecord first;
  first.payee = "ABLE";
  const std::vector<std::uint8_t> bytes = registerBytes({second, first, endMarker()});
  temp_.writeFile('B', "HOME.LBD", std::string(bytes.begin(), bytes.end()));
  temp_.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n");

  // These start at values the checks below refuse, so the test fails if the engine is never run.
  bool staleListSeen = true;
  std::size_t swapBytesSeen = 0;
  int presentsBeforeRun = -1;
  std::ostringstream engineSaid;
  // The swap file has to be looked at from inside the run, as the loader removes it before
  // returning. The hook then runs the sort engine itself and hands back its status.
  programs_.onRun = [&](const std::string&) {
    staleListSeen = temp_.hasFile('C', "NEWSORT");
    swapBytesSeen = temp_.readFile('C', "ZZYXTYTW.VEV").size();
    presentsBeforeRun = device_.presents();
    return runSortEngine(temp_.drives(), engineSaid);
  };

  EXPECT_EQ(runLoader(), kNoExit);
  EXPECT_EQ(programs_.ran, std::vector<std::string>{"SORT.EXE"});
  EXPECT_FALSE(staleListSeen) << "the old NEWSORT is gone before the engine runs";
  EXPECT_EQ(swapBytesSeen, kSwapFileBytes);
  EXPECT_EQ(presentsBeforeRun, 1) << "the screen is shown before the engine takes over";
  EXPECT_FALSE(temp_.hasFile('C', "ZZYXTYTW.VEV"));
  EXPECT_EQ(temp_.readFile('C', "NEWSORT"), "2\r\n1\r\n3\r\n") << engineSaid.str();
  EXPECT_EQ(topRows(), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(SortLoaderTest, TheEnginesStatusIsNotExamined) {
  // The hook writes no list and returns 3, yet the loader returns as after a good run and still
  // removes the swap file.
  programs_.onRun = [](const std::string&) { return 3; };
  EXPECT_EQ(runLoader(), kNoExit);
  EXPECT_FALSE(temp_.hasFile('C', "ZZYXTYTW.VEV"));
}

// Message 1 ends with a line feed and carriage return of its own: the cursor stands on row 3.
TEST_F(SortLoaderTest, AnEngineThatIsNotInstalledIsNotOnTheDefaultDisk) {
  programs_.installed.clear();
  EXPECT_EQ(runLoader(), 1);
  EXPECT_EQ(topRows(), (std::vector<std::string>{"", "SORT.EXE is not on the default disk. Aborting.", "", ""}));
  EXPECT_EQ(device_.screen().row(), 3);
  EXPECT_EQ(device_.screen().column(), 1);
  EXPECT_TRUE(programs_.ran.empty());
  EXPECT_EQ(temp_.readFile('C', "ZZYXTYTW.VEV").size(), kSwapFileBytes) << "the swap file stays";
}

const std::vector<std::string> kNoRoom = {"", "There is no room in the data disk directory forthe temporary file.",
                                          "Aborting.", ""};
const std::vector<std::string> kOutOfSpace = {"", "Have run out of space on the data disk. Aborting.", "", ""};
const std::vector<std::string> kInternalError = {"", "LOADER internal error. Aborting.", "", ""};

// n counts operations of that kind from 1. rows points at one of the lists above, which outlive
// the test.
struct SwapFault {
  const char* what;
  FaultyDrives::Op op;
  int n;
  ErrorNumber error;
  const std::vector<std::string>* rows;
};

TEST_F(SortLoaderTest, SwapFileFailuresEachHaveTheirMessage) {
  // The step and the error together choose the message. A failure to create the file means no room
  // with either error; a write or close reports a full disk as out of space and another error as
  // internal. Write 524 is the last record of the swap file.
  const SwapFault cases[] = {
      {"creating it on a write-protected disk", FaultyDrives::Op::Open, 1, ErrorNumber::DiskWriteProtected, &kNoRoom},
      {"creating it on a full disk", FaultyDrives::Op::Open, 1, ErrorNumber::DiskFull, &kNoRoom},
      {"the disk full at the first record", FaultyDrives::Op::Write, 1, ErrorNumber::DiskFull, &kOutOfSpace},
      {"the disk full at the last record", FaultyDrives::Op::Write, 524, ErrorNumber::DiskFull, &kOutOfSpace},
      {"the disk full at the close", FaultyDrives::Op::Close, 1, ErrorNumber::DiskFull, &kOutOfSpace},
      {"a write that fails otherwise", FaultyDrives::Op::Write, 100, ErrorNumber::DeviceIoError, &kInternalError},
      {"a close that fails otherwise", FaultyDrives::Op::Close, 1, ErrorNumber::DiskWriteProtected, &kInternalError},
  };
  for (const SwapFault& c : cases) {
    // A new console and new drives for each case start with a blank screen and no fault left from
    // the case before. runLoader() uses the fixture's own, so the call is spelled out here.
    FakeConsoleDevice device;
    FaultyDrives drives(temp_.drives());
    drives.failAt(c.op, c.n, c.error);
    int status = kNoExit;
    try {
      runSortOrExit(device, drives, programs_, 'C');
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ((std::vector<std::string>{device.row(1), device.row(2), device.row(3), device.row(4)}), *c.rows)
        << c.what;
    EXPECT_TRUE(programs_.ran.empty()) << c.what;
  }
}

TEST_F(SortLoaderTest, AStaleSortedListThatCannotBeRemovedIsAnInternalError) {
  temp_.writeFile('C', "NEWSORT", "1\r\n");
  // Write protection means no room when the swap file is being created, but an internal error when
  // the old list cannot be deleted.
  drives_.failAt(FaultyDrives::Op::Remove, 1, ErrorNumber::DiskWriteProtected);
  EXPECT_EQ(runLoader(), 1);
  EXPECT_EQ(topRows(), kInternalError);
  EXPECT_FALSE(temp_.hasFile('C', "ZZYXTYTW.VEV"));
}

// The loader itself only reports: the failure's message, its error number and what it met.
TEST_F(SortLoaderTest, EachFailureCarriesItsErrorAndWhatItMet) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    SortMessage message;
    ErrorNumber error;
    ErrorSubject::Kind kind;
    const char* subject;
  };
  const Case cases[] = {
      {"the engine not installed", [this] { programs_.installed.clear(); }, SortMessage::EngineMissing,
       ErrorNumber::FileNotFound, ErrorSubject::Kind::Program, "SORT.EXE"},
      {"the swap file on a write-protected disk",
       [this] { drives_.failAt(FaultyDrives::Op::Open, 1, ErrorNumber::DiskWriteProtected); },
       SortMessage::NoRoomForSwapFile, ErrorNumber::DiskWriteProtected, ErrorSubject::Kind::File, "C:ZZYXTYTW.VEV"},
      {"the disk full in the swap file", [this] { drives_.failAt(FaultyDrives::Op::Write, 7, ErrorNumber::DiskFull); },
       SortMessage::DataDiskFull, ErrorNumber::DiskFull, ErrorSubject::Kind::File, "C:ZZYXTYTW.VEV"},
      {"a stale NEWSORT that stays",
       [this] {
         temp_.writeFile('C', "NEWSORT", "1\r\n");
         drives_.failAt(FaultyDrives::Op::Remove, 1, ErrorNumber::DiskWriteProtected);
       },
       SortMessage::InternalError, ErrorNumber::DiskWriteProtected, ErrorSubject::Kind::File, "C:NEWSORT"},
      {"no jump table", [this] { std::filesystem::remove(temp_.path('A', "JMP")); }, SortMessage::JumpTableMissing,
       ErrorNumber::FileNotFound, ErrorSubject::Kind::File, "A:JMP"},
      {"a short jump table", [this] { temp_.writeFile('A', "JMP", std::string(255, 'J')); },
       SortMessage::JumpTableUnreadable, ErrorNumber::InputPastEnd, ErrorSubject::Kind::File, "A:JMP"},
  };
  for (const Case& c : cases) {
    // These three lines undo what the case before arranged: without them a removed program, a
    // pending fault or a missing table would make the next case fail for the wrong reason.
    temp_.writeFile('A', "JMP", std::string(256, 'J'));
    programs_.installed = {"SORT.EXE"};
    drives_.clearFaults();
    c.arrange();
    bool engineShown = false;
    const std::optional<SortFailure> failed = runSort(drives_, programs_, 'C', [&] { engineShown = true; });
    ASSERT_TRUE(failed.has_value()) << c.what;
    EXPECT_EQ(failed->message, c.message) << c.what;
    EXPECT_EQ(failed->error.errorNumber(), c.error) << c.what;
    EXPECT_EQ(failed->error.subject().kind, c.kind) << c.what;
    EXPECT_EQ(failed->error.subject().name, c.subject) << c.what;
    EXPECT_FALSE(engineShown) << c.what << ": nothing is shown for an engine that does not run";
    EXPECT_TRUE(programs_.ran.empty()) << c.what;
  }
}

class SortLoaderWithoutDataDiskTest : public SortLoaderTest {
 protected:
  SortLoaderWithoutDataDiskTest() : SortLoaderTest("C") {}
};

// A drive that is not there gives the same message as a swap file that cannot be created.
TEST_F(SortLoaderWithoutDataDiskTest, AMissingDataDriveHasNoRoomForTheSwapFile) {
  EXPECT_EQ(runLoader(), 1);
  EXPECT_EQ(topRows(), kNoRoom);
  EXPECT_TRUE(programs_.ran.empty());
}

TEST_F(SortLoaderTest, AMissingJumpTableIsNotPresent) {
  std::filesystem::remove(temp_.path('A', "JMP"));
  EXPECT_EQ(runLoader(), 1);
  EXPECT_EQ(topRows(),
            (std::vector<std::string>{"", "The file JMPTABLE is not present on the program disk.",
                                      "Please run the INSTALL program to put JMPTABLE on the program disk.", ""}));
  EXPECT_FALSE(temp_.hasFile('A', "JMP")) << "looking for it creates nothing";
  // The swap file stays at its full size, so it was written before the loader gave up on the
  // table.
  EXPECT_EQ(temp_.readFile('C', "ZZYXTYTW.VEV").size(), kSwapFileBytes);
  EXPECT_TRUE(programs_.ran.empty());
}

TEST_F(SortLoaderTest, AShortOrUnreadableJumpTableIsAReadError) {
  const std::vector<std::string> readError = {"", "An error was encountered reading JMPTABLE. Please run INSTALL",
                                              "to ensure that a correct JMPTABLE is on the program disk.", ""};
  // An empty file counts as unreadable, not as missing; 255 is one byte short of a full table.
  for (const std::size_t length : {0u, 100u, 255u}) {
    temp_.writeFile('A', "JMP", std::string(length, 'J'));
    FakeConsoleDevice device;
    int status = kNoExit;
    try {
      runSortOrExit(device, drives_, programs_, 'C');
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, 1) << length << " bytes";
    EXPECT_EQ((std::vector<std::string>{device.row(1), device.row(2), device.row(3), device.row(4)}), readError)
        << length << " bytes";
  }
  // The table now has its full length, so the error has to come from the failing read.
  temp_.writeFile('A', "JMP", std::string(256, 'J'));
  drives_.failAt(FaultyDrives::Op::Read, 2, ErrorNumber::DeviceIoError);
  EXPECT_EQ(runLoader(), 1);
  EXPECT_EQ(topRows(), readError) << "the second record fails";
  EXPECT_TRUE(programs_.ran.empty());
}

}  // namespace
}  // namespace lb
