// The console's dialogue pieces shared by the report programs and the chart: the exit
// menu, the name checks, the no-files listing and the error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "shared/console/error_line.h"
#include "shared/console/exit_menu.h"
#include "shared/console/name_answer.h"
#include "shared/console/no_files.h"
#include "shared/console/plain_error.h"
#include "support/expect_error.h"
#include "support/fake_console_device.h"
#include "support/fake_programs.h"
#include "support/program_world.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Columns count from 1, so at(15, text) puts 14 blanks before the text. A column below 1 would
// turn into a huge length and throw.
std::string at(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST(ExitMenu, DrawsItsLinesAsTheLayoutSays) {
  struct Case {
    ExitMenuLayout layout;
    int firstRow;  // the M line
    int proceedRow;
  };
  // The M, S and X lines take three rows in a row. By default M is on row 2, X on row 4, row 5 is
  // blank and the proceed line is on row 6. With two blank lines before and none after, M moves to
  // row 3 and the proceed line is on row 6 again.
  const Case cases[] = {
      {.layout = {}, .firstRow = 2, .proceedRow = 6},
      {.layout = {.blankLinesBefore = 2, .blankBeforeProceed = false, .proceedLine = "RETURN To PROCEED"},
       .firstRow = 3,
       .proceedRow = 6},
  };
  for (const Case& c : cases) {
    // Enter is the one key supplied. It makes showExitMenu return, so the menu has to be checked
    // in the snapshot and not on the final screen.
    FakeConsoleDevice device("\r");
    Console console(device);
    FakePrograms programs;
    showExitMenu(console, programs, c.layout, 1);
    const std::string& screen = device.snapshots().at(0);
    EXPECT_NE(screen.find(at(15, "M  To Return To The MAIN Menu") + "\n" + at(15, "S  To Return To The SORT Menu") +
                          "\n" + at(15, "X  To EXIT To The Operating System") + "\n"),
              std::string::npos);
    // The rows: count the newlines before each line.
    auto rowOf = [&](const std::string& text) {
      const std::size_t pos = screen.find(text);
      // Rows count from 1: a text with one newline before it is on row 2.
      return 1 + static_cast<int>(std::count(screen.begin(), screen.begin() + static_cast<long>(pos), '\n'));
    };
    EXPECT_EQ(rowOf("M  To"), c.firstRow);
    EXPECT_EQ(rowOf(std::string(c.layout.proceedLine)), c.proceedRow);
    EXPECT_EQ(device.row(1), "");  // Enter clears the screen
  }
}

TEST(ExitMenu, KeysEndStartOrAreIgnored) {
  // LBMENU is the one program that can be started here. S finds it, while M asks for a program
  // that is missing.
  FakePrograms programs{"LBMENU"};
  {
    // The keys q and 7 must be read and passed over before x ends the program; no key left at the
    // end shows that all three were taken.
    FakeConsoleDevice device("q7x");
    Console console(device);
    EXPECT_THROW(showExitMenu(console, programs, {}, 1), ProgramExit);
    EXPECT_EQ(device.keysLeft(), 0u);
  }
  {
    FakeConsoleDevice device("s");
    Console console(device);
    try {
      showExitMenu(console, programs, {}, 1);
      // A start is seen as a ProgramStarted exception, so coming back normally has to be reported
      // as a failure by hand.
      ADD_FAILURE() << "S returned";
    } catch (const ProgramStarted& started) {
      EXPECT_EQ(started.name, "LBMENU");
    }
  }
  {
    FakeConsoleDevice device("m");
    Console console(device);
    try {
      // The 77 is the step number the menu gives to an error when a program cannot be started.
      showExitMenu(console, programs, {}, 77);
      ADD_FAILURE() << "M returned";
    } catch (const LbError& e) {  // LB is not installed
      EXPECT_EQ(e.errorNumber(), ErrorNumber::FileNotFound);
      EXPECT_EQ(e.step(), 77);
    }
  }
  {
    FakeConsoleDevice device("x");  // the key already pressed comes first
    Console console(device);
    // The Enter passed in is used before the device is read. It ends the menu at once, and the x
    // stays unread.
    showExitMenu(console, programs, {}, 1, keys::Enter);
    EXPECT_EQ(device.keysLeft(), 1u);
  }
}

TEST(CheckNameAnswer, RefusesEmptyLongAndPeriodNamesAndFoldsTheRest) {
  struct Case {
    std::string answer;
    NameAnswer result;
    std::string folded;
    std::string message;  // row 2 afterwards
  };
  // HOUSE.LBD is also longer than seven characters, but the message on the screen is the one about
  // periods. An empty answer has a result of its own and shows no message, so the caller can treat
  // it differently from a refused name. The folded name is filled in just for an accepted answer.
  const Case cases[] = {
      {"", NameAnswer::Empty, "", ""},
      {"HOUSE.LBD", NameAnswer::Refused, "", at(15, "*** NO PERIODS ***")},
      {"ABCDEFGH", NameAnswer::Refused, "", at(15, "*** TOO LONG ***")},
      {"ABCDEFG", NameAnswer::Accepted, "ABCDEFG", ""},
      {"my  hse", NameAnswer::Accepted, "MY HSE", ""},  // measured as typed, then folded
  };
  for (const Case& c : cases) {
    FakeConsoleDevice device;
    Console console(device);
    const NameCheck check = checkNameAnswer(console, c.answer, 7);
    EXPECT_EQ(check.answer, c.result) << c.answer;
    EXPECT_EQ(check.folded, c.folded) << c.answer;
    EXPECT_EQ(device.row(2), c.message) << c.answer;
  }
}

TEST(NoFiles, AListingThatFindsNothingTakesTheNoFilesPath) {
  // Drive C is set up as not ready, while B works and holds one file.
  TempDrives temp("C");
  temp.writeFile('B', "HOUSE.CTD", "");
  FakeConsoleDevice device;
  Console console(device);
  listFilesOrNoFiles(console, temp.drives(), 'B', "*.CTD", 1);
  // Names are padded to eight characters before the extension.
  EXPECT_EQ(device.row(1), "HOUSE   .CTD");
  EXPECT_THROW(listFilesOrNoFiles(console, temp.drives(), 'B', "*.CDE", 1), NoFilesListed);
  // A drive that is not ready ends in NoFilesListed as well and not in a disk error, so callers
  // have one path for both.
  EXPECT_THROW(listFilesOrNoFiles(console, temp.drives(), 'C', "*.CTD", 1), NoFilesListed);  // not ready
  showNoFiles(console, "*** NO FILES ***", true);
  // The file name listed earlier on this row must be gone before the message appears on row 2.
  EXPECT_EQ(device.row(1), "");
  EXPECT_EQ(device.row(2), at(15, "*** NO FILES ***"));
  EXPECT_EQ(console.column(), 1);
}

TEST(ErrorLine, NotOnDiskForFileNotFoundNumbersForTheRestAndEachInPlainWords) {
  ProgramWorld world{};
  const std::string dirC = world.temp.dir('C').string();
  // The third argument is shown just for FileNotFound. Other errors show their number and step on
  // the screen, here 61 and 700.
  showErrorLine(world.context,
                LbError(ErrorNumber::DiskFull, "full", 700).about(ErrorSubject::file('C', "C:HOUSE.NBR")),
                "*** NOT HERE ***");
  EXPECT_EQ(world.device.row(1), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***"));
  showErrorLine(world.context, LbError(ErrorNumber::FileNotFound, "gone", 20), "*** NOT HERE ***");
  // The second error takes the place of the first on row 1 and shows neither 53 nor step 20. Those
  // are found in the error output alone.
  EXPECT_EQ(world.device.row(1), at(15, "*** NOT HERE ***"));
  EXPECT_EQ(world.device.row(2), "");
  // Scripted use: each line as its error is shown, behind the program's name.
  EXPECT_EQ(world.errors.str(), "TEST: error 61 at step 700: the disk is full: C:HOUSE.NBR in " + dirC +
                                    "\nTEST: error 53 at step 20: a file or program is not there\n");
}

TEST(ErrorLine, PlainWordsNameTheFileDriveCommandOrProgram) {
  TempDrives temp;
  const std::string dirB = temp.dir('B').string();
  const std::string dirC = temp.dir('C').string();
  // This hint ends the DeviceUnavailable lines, where another printer setting could help. A
  // printer that failed while at work gets no hint.
  const std::string setPrinter = "; set LBPRINTER to a file or a command";
  struct Case {
    ErrorNumber number;
    ErrorSubject subject;
    std::string said;
  };
  // The number and the subject together choose the words. For a printer command the status counts
  // too: 127 means not found and 126 not runnable, as shells report them, and no status means it
  // could not be started. With DeviceFault, 3 is given as the exit status, -1 means a signal and 0
  // means that the command stopped reading. The last case has no subject at all.
  const Case cases[] = {
      {ErrorNumber::DiskNotReady, ErrorSubject::driveLetter('C'),
       "drive C is not ready: its directory " + dirC + " is missing"},
      {ErrorNumber::DiskNotReady, ErrorSubject::file('B', "B:HOUSE.LBD"),
       "drive B is not ready: its directory " + dirB + " is missing (for B:HOUSE.LBD)"},
      {ErrorNumber::FileNotFound, ErrorSubject::file('B', "B:HOUSE.LBD"), "B:HOUSE.LBD was not found in " + dirB},
      {ErrorNumber::InputPastEnd, ErrorSubject::file('B', "B:HOUSE.CDE"),
       "a file ends before everything in it was read: B:HOUSE.CDE in " + dirB},
      {ErrorNumber::DeviceUnavailable, ErrorSubject::printerCommand("lp", 127),
       "the printer command `lp` was not found" + setPrinter},
      {ErrorNumber::DeviceUnavailable, ErrorSubject::printerCommand("./lp", 126),
       "the printer command `./lp` could not be run" + setPrinter},
      {ErrorNumber::DeviceUnavailable, ErrorSubject::printerCommand("lp"),
       "the printer command `lp` could not be started" + setPrinter},
      {ErrorNumber::DeviceFault, ErrorSubject::printerCommand("lp -d x", 3),
       "the printer command `lp -d x` failed with exit status 3"},
      {ErrorNumber::DeviceFault, ErrorSubject::printerCommand("lp", -1),
       "the printer command `lp` was ended by a signal"},
      {ErrorNumber::DeviceFault, ErrorSubject::printerCommand("lp", 0),
       "the printer command `lp` stopped taking the report"},
      {ErrorNumber::DeviceUnavailable, ErrorSubject::printerFile("/dev/lp9"),
       "the printer file /dev/lp9 cannot be opened" + setPrinter},
      {ErrorNumber::OutOfPaper, ErrorSubject::printerFile("/mnt/p"),
       "the printer file /mnt/p has no room left (its disk is full)"},
      {ErrorNumber::FileNotFound, ErrorSubject::program("LBMENU", "/opt/bin"),
       "the program LBMENU was not found in /opt/bin, or cannot be run"},
      {ErrorNumber::OutOfMemory, {}, "memory ran out, or a line of a file is longer than 64 KiB"},
  };
  for (const Case& c : cases) {
    // The word "detail" given to LbError must not appear in the line, which is built from the
    // number, step and subject alone.
    EXPECT_EQ(plainErrorLine(LbError(c.number, "detail", 430).about(c.subject), temp.drives()),
              "error " + std::to_string(number(c.number)) + " at step 430: " + c.said);
  }
}

TEST(ErrorLine, AStepNamesWhatItWorksOnUnlessADeeperOneDid) {
  const ErrorSubject register_ = ErrorSubject::file('B', "B:HOUSE.LBD");
  try {
    // The error is thrown without step or subject, and atStep adds both as it passes through.
    atStep(200, register_, [] { throw LbError(ErrorNumber::DiskFull, "x"); });
  } catch (const LbError& e) {
    EXPECT_EQ(e.step(), 200);
    EXPECT_EQ(e.subject().name, "B:HOUSE.LBD");
  }
  try {
    // The inner atStep sees the error first and fills in step 7 and the printer. The outer one
    // must not overwrite them, or the message would name the register file for a printer fault.
    atStep(200, register_,
           [] { atStep(7, ErrorSubject::printerCommand("lp"), [] { throw LbError(ErrorNumber::DeviceFault, "x"); }); });
  } catch (const LbError& e) {
    EXPECT_EQ(e.step(), 7);
    EXPECT_EQ(e.subject().name, "lp");
  }
  try {  // a step without a subject, then one with
    // Step and subject are filled in separately. The inner call sets step 9 and leaves the subject
    // empty, so the outer one adds its file but keeps the 9.
    atStep(200, register_, [] { atStep(9, [] { throw LbError(ErrorNumber::DiskFull, "x"); }); });
  } catch (const LbError& e) {
    EXPECT_EQ(e.step(), 9);
    EXPECT_EQ(e.subject().name, "B:HOUSE.LBD");
  }
}

// A program's end gives the terminal back, then writes what was held, then the failure.
TEST(ErrorNotes, AProgramsEndWritesTheHeldLinesBeforeItsFailure) {
  struct Case {
    std::function<void()> end;
    int status;
    std::string last;  // the line after the held one
  };
  // runProgramBody turns each exception into an exit status: 1 for ProgramExit with that status
  // and for an LbError, 2 for InputEnded, which has no text of its own.
  const Case cases[] = {
      {[] {
         throw ProgramExit{1, "*** DRIVE FILE NOT FOUND ***"};
       },
       1, "TEST: *** DRIVE FILE NOT FOUND ***\n"},
      {[] { throw InputEnded{}; }, 2, ""},
      {[] { throw LbError(ErrorNumber::DiskNotReady, "x", 5).about(ErrorSubject::driveLetter('K')); }, 1,
       "TEST: error 71 at step 5: drive K is not ready: its directory "},
  };
  for (const Case& c : cases) {
    // A new world for each case starts with an empty error output, which the check inside the body
    // relies on.
    ProgramWorld world{};
    world.notes.holdUntilFlush(true);
    const int status = runProgramBody(world.context, [&](ProgramContext& context) {
      showErrorLine(context, LbError(ErrorNumber::DiskFull, "full", 700), "*** NOT HERE ***");
      EXPECT_EQ(world.errors.str(), "");  // held while the screen stands
      c.end();
    });
    EXPECT_EQ(status, c.status);
    const std::string held = "TEST: error 61 at step 700: the disk is full\n";
    // Just the beginning is compared, because the line about drive K goes on with a directory that
    // differs from run to run.
    EXPECT_EQ(world.errors.str().substr(0, held.size() + c.last.size()), held + c.last);
  }
}

TEST(ErrorNotes, OnATerminalTheLinesWaitAndComeInOrder) {
  std::ostringstream err;
  ErrorNotes notes(err, "LBSERIAL");
  // From here say() keeps its lines back, so that they don't break into a screen still in use.
  notes.holdUntilFlush(true);
  notes.say("error 71 at step 430: one");
  // The escape byte must come out as "?", or the terminal would obey the sequence and clear its
  // screen. The harmless characters "[2J" stay.
  notes.say("error 68 at step 550: two\x1b[2J");
  EXPECT_EQ(err.str(), "");
  // release() writes the kept lines in the order they were said and also ends the holding, so
  // later lines are written at once.
  notes.release();
  EXPECT_EQ(err.str(), "LBSERIAL: error 71 at step 430: one\nLBSERIAL: error 68 at step 550: two?[2J\n");
  notes.say("three");  // released: at once
  EXPECT_TRUE(err.str().ends_with("LBSERIAL: three\n"));
}

}  // namespace
}  // namespace lb
