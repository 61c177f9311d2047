// The console's dialogue pieces shared by the report programs and the chart: the exit
// menu, the name checks, the no-files listing and the error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shared/console/error_line.h"
#include "shared/console/exit_menu.h"
#include "shared/console/name_answer.h"
#include "shared/console/no_files.h"
#include "support/expect_error.h"
#include "support/fake_console_device.h"
#include "support/fake_programs.h"
#include "support/temp_drives.h"

namespace lb {
namespace {

// Columns count from 1, so column 15 means 14 blanks before the text. The column must be at least
// 1, because column - 1 becomes a string length.
std::string at(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST(ExitMenu, DrawsItsLinesAsTheLayoutSays) {
  struct Case {
    ExitMenuLayout layout;
    int firstRow;  // the M line
    int proceedRow;
  };
  // The default layout puts M, S and X on rows 2 to 4, a blank on 5 and the proceed line on 6. The
  // other one starts a row lower but leaves out that blank, so its proceed line is on row 6 as
  // well.
  const Case cases[] = {
      {.layout = {}, .firstRow = 2, .proceedRow = 6},
      {.layout = {.blankLinesBefore = 2, .blankBeforeProceed = false, .proceedLine = "RETURN To PROCEED"},
       .firstRow = 3, .proceedRow = 6},
  };
  for (const Case& c : cases) {
    FakeConsoleDevice device("\r");
    Console console(device);
    FakePrograms programs;
    showExitMenu(console, programs, c.layout, 1);
    // The menu is checked in the first snapshot because Enter has already cleared the live screen
    // by now.
    const std::string& screen = device.snapshots().at(0);
    EXPECT_NE(screen.find(at(15, "M  To Return To The MAIN Menu") + "\n" + at(15, "S  To Return To The SORT Menu") +
                          "\n" + at(15, "X  To EXIT To The Operating System") + "\n"),
              std::string::npos);
    // The rows: count the newlines before each line.
    auto rowOf = [&](const std::string& text) {
      const std::size_t pos = screen.find(text);
      // One blank line above the M line means one newline before it, which gives row 2.
      return 1 + static_cast<int>(std::count(screen.begin(), screen.begin() + static_cast<long>(pos), '\n'));
    };
    EXPECT_EQ(rowOf("M  To"), c.firstRow);
    EXPECT_EQ(rowOf(std::string(c.layout.proceedLine)), c.proceedRow);
    EXPECT_EQ(device.row(1), "");  // Enter clears the screen
  }
}

TEST(ExitMenu, KeysEndStartOrAreIgnored) {
  // Only LBMENU is installed, so S can start its program while M, which wants LB, fails.
  FakePrograms programs{"LBMENU"};
  {
    // The menu passes over q and 7 and ends the program at x; no key left over shows that all
    // three were read.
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
      ADD_FAILURE() << "S returned";
    } catch (const ProgramStarted& started) {
      EXPECT_EQ(started.name, "LBMENU");
    }
  }
  {
    FakeConsoleDevice device("m");
    Console console(device);
    try {
      // The last number comes back as the step of the error, so a caller's own number reaches the
      // error line.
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
    // Enter is handed over as a key already pressed, so the menu returns without reading the
    // device and the x stays queued. Had the x been read first, ProgramExit would have been
    // thrown.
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
  // HOUSE.LBD is also longer than 7 characters, yet the period message appears, so periods are
  // checked before length. A refused answer leaves the folded name empty.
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
  // Drive C is set up as not ready, for the third listing below.
  TempDrives temp("C");
  temp.writeFile('B', "HOUSE.CTD", "");
  FakeConsoleDevice device;
  Console console(device);
  listFilesOrNoFiles(console, temp.drives(), 'B', "*.CTD", 1);
  // The name is padded to eight characters before its extension.
  EXPECT_EQ(device.row(1), "HOUSE   .CTD");
  EXPECT_THROW(listFilesOrNoFiles(console, temp.drives(), 'B', "*.CDE", 1), NoFilesListed);
  // A drive that is not ready raises the same NoFilesListed as a pattern without a match, so
  // callers need only one path for both.
  EXPECT_THROW(listFilesOrNoFiles(console, temp.drives(), 'C', "*.CTD", 1), NoFilesListed);  // not ready
  showNoFiles(console, "*** NO FILES ***", true);
  // The earlier listing is gone from row 1, and the message stands one row lower.
  EXPECT_EQ(device.row(1), "");
  EXPECT_EQ(device.row(2), at(15, "*** NO FILES ***"));
  EXPECT_EQ(console.column(), 1);
}

TEST(ErrorLine, NotOnDiskForFileNotFoundNumbersForTheRest) {
  FakeConsoleDevice device;
  Console console(device);
  // The number shown is that of DiskFull, 61, and the 700 is the step stored in the error.
  showErrorLine(console, LbError(ErrorNumber::DiskFull, "full", 700), "*** NOT HERE ***");
  EXPECT_EQ(device.row(1), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***"));
  // For FileNotFound the caller's text replaces the whole line, so neither the error number nor
  // step 20 appears. It lands on row 1 again, where the previous error stood.
  showErrorLine(console, LbError(ErrorNumber::FileNotFound, "gone", 20), "*** NOT HERE ***");
  EXPECT_EQ(device.row(1), at(15, "*** NOT HERE ***"));
  EXPECT_EQ(device.row(2), "");
}

}  // namespace
}  // namespace lb
