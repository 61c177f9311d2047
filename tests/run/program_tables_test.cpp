// Each report program's texts and layout in the shared dialogue: the introduction,
// refusals, not-found screens, the period, the report drive, errors and hand-offs.
#include <gtest/gtest.h>

#include "reports/by_amount/lbsums_texts.h"
#include "reports/by_category/lbkinds_texts.h"
#include "reports/by_date/lbchron_texts.h"
#include "reports/by_name/lbpayee_texts.h"
#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

// One expected screen line. Rows and columns count from 1; row 0, used by installerMissing, means
// the line may stand on any row.
struct Row {
  int row;
  int column;
  const char* text;
};

// Hand-written from each program's rules.
struct Expected {
  // Serves as the test's name and as the word the installer message tells the user to type.
  const char* name;
  // A function, not the texts themselves, so that building this table at start-up reads nothing
  // that another source file may not have initialized yet.
  const ProgramTexts& (*texts)();
  // Stated by hand like the rest of the table, not read from the texts under test. It decides
  // which keys the tests type.
  bool categoryFirst;
  Row introSecond;  // on the first screen
  const char* proceed;
  const char* noPeriod;      // row 2
  const char* driveRefused;  // row 2
  Row notFound;              // the register not-found line
  Row filesOn;
  // Both registers on one row, each name padded to eight characters before its extension.
  Row listing;
  // The test takes only the text from here and looks for it at row 1, column 15.
  Row categoryFirstLine;  // row 1
  Row categoryFilesOn;    // row 2
  Row datesNotFound;
  // Placed at column 15 with its own leading blanks, so the asterisks of LBCHRON's message stand
  // at column 16.
  const char* badDate;  // row 2
  // What the screen shows after a refused letter. For LBSUMS this is the drive question, not a
  // refusal message.
  Row reportDriveRefused;
  // Expected in two cases: when the sorted list is missing, and when a program chosen from the
  // return menu is missing.
  const char* notOnDisk;  // row 1
  const char* driveFile;
  Row installerMissing;  // its first line
};

// The entries are filled by position, and many neighbouring fields have the same type, so two
// swapped texts would still compile and only show up as failing tests. Keep the order of the
// struct.
const Expected kPrograms[] = {
    {"LBSERIAL",
     lbserialTexts,
     false,
     {4, 15, "   Check NUMBER"},
     "RETURN  To PROCEED",
     "***NO PERIODS ***",
     "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
     {2, 15, "*** FILE NOT FOUND ON THAT DRIVE ***"},
     {3, 15, "Your Files On B Are:"},
     {5, 16, "HOUSE   .LBD OTHER   .LBD"},
     {1, 15, "*** CAN'T FIND B: NOPE ***"},
     {2, 15, "YOUR FILES ON B ARE:"},
     {2, 1, "*** YOUR DATES NOT FOUND ***"},
     "*** NEED DATE IN THE FORM OF 2-15-82 ***",
     {2, 15, "*** MUST BE A LETTER 'A' THROUGH 'L' ***"},
     "*** THAT FILE NOT ON THIS DISK ***",
     "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
     {0, 15, "I can't find 'LBPREP', which I need to create the file"}},
    {"LBSUMS",
     lbsumsTexts,
     false,
     {13, 15, "     DOLLAR AMOUNT"},
     "RETURN  To PROCEED",
     "*** NO PERIODS ***",
     "*** NEED A LETTER 'A' THROUGH 'L' ***",
     {1, 15, "*** FILE NOT FOUND ON THAT DRIVE ***"},
     {2, 15, "Your Files On B Are:"},
     {4, 1, "HOUSE   .LBD OTHER   .LBD"},
     {1, 15, "*** I CAN'T FIND B: NOPE ***"},
     {2, 15, "YOUR FILES ON B ARE:"},
     {2, 15, "*** DATES NOT FOUND ***"},
     "*** NEED DATE IN THE FORM OF 2-15-82 ***",
     {2, 15, "DRIVE To Save Your NEW Sorted File?"},
     "*** THAT FILE NOT ON THAT DISK ***",
     "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
     {0, 15, "I am unable to find 'LBPREP', the program I need to create"}},
    {"LBCHRON",
     lbchronTexts,
     false,
     {2, 15, "   DATE"},
     "RETURN  To PROCEED",
     "*** NO PERIODS ***",
     "*** NEED A LETTER 'A' THROUGH 'L' ***",
     {2, 15, "*** FILE NOT FOUND ON THAT DRIVE ***"},
     {3, 15, "Files On B Are:"},
     {5, 16, "HOUSE   .LBD OTHER   .LBD"},
     {1, 15, "*** CAN'T FIND B: NOPE ***"},
     {2, 15, "FILES ON THE B DRIVE ARE:"},
     {2, 15, "*** DATES NOT FOUND ***"},
     " *** NEED DATE IN THE FORM OF 2-15-82 ***",
     {1, 15, "*** NOT ACCEPTABLE ***"},
     "*** THAT FILE NOT ON THIS DISK ***",
     "*** CAN'T FIND DRIVE NAME. PUT DISKDRVE ON THIS DISK ***",
     {0, 15, "I can not find 'LBPREP', the program I need to create JMP."}},
    {"LBPAYEE",
     lbpayeeTexts,
     false,
     {8, 15, "     PAYEE NAME"},
     "RETURN  To PROCEED",
     "*** NO PERIODS ***",
     "*** MUST BE A LETTER 'A' THROUGH 'L' ***",
     {1, 15, "*** FILE NOT FOUND ON THAT DRIVE ***"},
     {2, 15, "Files On B: Are:"},
     {4, 16, "HOUSE   .LBD OTHER   .LBD"},
     {1, 15, "*** CAN'T FIND B: NOPE ***"},
     {2, 1, "YOUR FILES ON B ARE:"},
     {2, 15, "*** DATES NOT FOUND ***"},
     "*** NEED DATE IN THE FORM OF 2-15-82 ***",
     {5, 15, "*** MUST BE A LETTER 'A' THROUGH 'L' ***"},
     "*** THAT FILE NOT ON THAT DISK ***",
     "*** CAN'T FIND DRIVE NAME.  PUT DISKDRVE ON THIS DISK ***",
     {1, 1, "I am unable to create the file JMP. I am returning to"}},
    {"LBKINDS",
     lbkindsTexts,
     true,
     {2, 15, "     EXPENSE CATEGORY"},
     "RETURN To PROCEED",
     "*** NO PERIODS ***",
     "*** NEED LETTER 'A' THROUGH 'L' ***",
     {2, 15, "*** FILE NOT FOUND ON THAT DRIVE ***"},
     {3, 15, "Your Files On B Are:"},
     {5, 1, "HOUSE   .LBD OTHER   .LBD"},
     {1, 15, "*** FILE B: NOPE NOT FOUND ***"},
     {2, 15, "FILES ON B: ARE:"},
     {1, 15, "*** DATES NOT FOUND ***"},
     "*** NOT ACCEPTABLE ***",
     {2, 15, "*** NOT ACCEPTABLE ***"},
     "*** THAT FILE NOT ON THIS DISK ***",
     "*** DRIVE FILE NOT FOUND. PUT DISKDRVE ON THIS DISK ***",
     {0, 15, "I can not find LBPREP on the program disk, which I use"}},
};

// Runs each test once for every entry of kPrograms. The key helpers hide the one difference in the
// dialogue's order: LBKINDS asks for the category file before the register, the others after it.
class ProgramTables : public ::testing::TestWithParam<Expected> {
 protected:
  const ProgramTexts& texts() { return GetParam().texts(); }
  bool kinds() { return GetParam().categoryFirst; }
  // Keys to the register name question.
  std::string toRegisterName() { return kinds() ? "\rHOUSE\r" : "\r"; }
  // Keys through the register and category file, to the report period.
  std::string toPeriod() { return kinds() ? "\rHOUSE\rHOUSE\rB" : "\rHOUSE\rBHOUSE\r"; }
  // FILEDATE is built in pieces of 26 characters: the count with 24 blanks, a blank piece, then
  // the entry for HOUSE. The widths must hold for the entry to be found. With it stored, the run
  // passes the period and the next key answers the report drive.
  void storePeriod() {
    f.temp.writeFile('B', "FILEDATE", " 3" + blanks(24) + blanks(26) + "B:HOUSE   1-01-26 12-31-26");
  }
  // Matches a whole row, not a part of one. The line break put in front lets the first row match
  // as well.
  bool hasLine(const std::string& screen, const std::string& line) {
    return ("\n" + screen).find("\n" + line + "\n") != std::string::npos;
  }
  RunFixture f;
};

TEST_P(ProgramTables, IntroductionAndReturnMenu) {
  // If LBKINDS read the empty file before its first key, the run would return 1 and not the 2
  // expected below.
  if (kinds()) f.temp.writeFile('A', "DISKDRVE", "");  // shown before DISKDRVE is read
  // 2 is the result when no key is left to read. Choosing X gives 0, and a needed file that is
  // missing gives 1.
  EXPECT_EQ(f.run(texts(), ""), 2);
  const Row& second = GetParam().introSecond;
  EXPECT_EQ(f.rowAt(0, second.row - 1), at(15, "This Is The Program To Sort Your Checks By"));
  EXPECT_EQ(f.rowAt(0, second.row), at(second.column, second.text));
  EXPECT_EQ(f.rowAt(0, second.row + 2), at(15, "M  To Return To The MAIN Menu"));
  EXPECT_EQ(f.rowAt(0, second.row + 3), at(15, "S  To Return To The SORT Menu"));
  EXPECT_EQ(f.rowAt(0, second.row + 4), at(15, "X  To EXIT To The Operating System"));
  EXPECT_EQ(f.rowAt(0, second.row + 6), at(15, GetParam().proceed));
}

TEST_P(ProgramTables, RegisterNameRefusals) {
  // Nine letters, one more than the eight a DOS file name can have.
  f.run(texts(), toRegisterName() + "ABCDEFGHI\r");
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 2), at(15, "*** TOO LONG ***"));
}

TEST_P(ProgramTables, RegisterNameWithPeriod) {
  f.run(texts(), toRegisterName() + "HOUSE.LBD\r");
  const std::string& screen = f.lastScreen();
  // Cuts the screen at its second line break, which leaves rows 1 and 2. This checks that row 1 is
  // blank as well as the message below it.
  EXPECT_EQ(screen.substr(0, screen.find('\n', screen.find('\n') + 1)), "\n" + at(15, GetParam().noPeriod));
}

TEST_P(ProgramTables, RegisterDriveRefused) {
  // M is the first letter past the accepted range of A to L.
  f.run(texts(), toRegisterName() + "HOUSE\rM");
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 2), at(15, GetParam().driveRefused));
}

TEST_P(ProgramTables, RegisterNotFoundListsTheRegisters) {
  // The lower-case file name must be listed in capitals, and the lower-case drive letter typed
  // below must work like a capital.
  f.temp.writeFile('B', "other.lbd", registerRecord(1101, "26-01-05", "X", 1, 3));
  f.run(texts(), toRegisterName() + "NOPE\rb");
  const std::size_t last = f.device.snapshots().size() - 1;
  const Expected& e = GetParam();
  EXPECT_EQ(f.rowAt(last, e.notFound.row), at(e.notFound.column, e.notFound.text));
  EXPECT_EQ(f.rowAt(last, e.filesOn.row), at(e.filesOn.column, e.filesOn.text));
  EXPECT_EQ(f.rowAt(last, e.listing.row), at(e.listing.column, e.listing.text));
  // Looking for a register that is not there must not create it, and the files already on the
  // drive must keep their names as they were.
  EXPECT_FALSE(f.temp.hasFile('B', "NOPE.LBD"));
  EXPECT_EQ(f.temp.fileNames('B'), (std::vector<std::string>{"HOUSE.CDE", "HOUSE.LBD", "other.lbd"}));
}

TEST_P(ProgramTables, CategoryFileNotFound) {
  // LBKINDS gets no drive key here, because its category file is asked for before any register
  // drive is given.
  f.run(texts(), kinds() ? "\rNOPE\r" : "\rHOUSE\rBNOPE\r");
  const std::size_t last = f.device.snapshots().size() - 1;
  const Expected& e = GetParam();
  EXPECT_EQ(f.rowAt(last, 1), at(15, e.categoryFirstLine.text));
  EXPECT_EQ(f.rowAt(last, 2), at(e.categoryFilesOn.column, e.categoryFilesOn.text));
  EXPECT_EQ(f.rowAt(last, 4), "HOUSE   .CDE");
}

TEST_P(ProgramTables, DatesNotFoundAndBadDate) {
  f.run(texts(), toPeriod());
  const Row& nf = GetParam().datesNotFound;
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, nf.row), at(nf.column, nf.text));
  // A second fixture starts with fresh files and screens, so nothing from the first run can
  // satisfy the checks on the bad date.
  RunFixture g;
  g.run(texts(), toPeriod() + "1-1-1\r12-31-26\r");
  EXPECT_EQ(g.rowAt(g.device.snapshots().size() - 1, 2), at(15, GetParam().badDate));
  EXPECT_EQ(g.temp.readFile('B', "FILEDATE"), "");  // nothing written before both are accepted
}

TEST_P(ProgramTables, ReportDriveRefused) {
  // Without a stored period the M would be taken by the period's questions and never reach the
  // report drive.
  storePeriod();
  f.run(texts(), toPeriod() + "M");
  const Row& r = GetParam().reportDriveRefused;
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, r.row), at(r.column, r.text));
}

TEST_P(ProgramTables, MissingSortedListIsTheNotOnDiskMessage) {
  storePeriod();
  // The sort reports success, so the fault can only be noticed when the sorted list is opened. The
  // D key is added just for programs that ask for a destination; elsewhere it would be a stray
  // key.
  f.programs.onRun = [](const std::string&) { return 0; };  // the engine writes nothing
  f.run(texts(), toPeriod() + "C" + (texts().asksDestination ? "D" : ""));
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 1), at(15, GetParam().notOnDisk));
}

TEST_P(ProgramTables, ShortCategoryFileIsReportedWithItsNumbers) {
  f.temp.writeFile('B', "HOUSE.CDE", categoryFile(212));
  // The keys stop at the category file name, so the error must come from reading that file and not
  // from a later step.
  f.run(texts(), kinds() ? "\rHOUSE\r" : "\rHOUSE\rBHOUSE\r");
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 1), at(15, "*** ERROR NUMBER  62  AT LINE NUMBER:  310  ***"));
}

TEST_P(ProgramTables, MissingDriveFileEndsTheProgram) {
  f.temp.writeFile('A', "DISKDRVE", "");
  // LBKINDS reads the drive file only after Enter on the introduction; the others read it before
  // waiting for any key.
  EXPECT_EQ(f.run(texts(), kinds() ? "\r" : ""), 1);
  EXPECT_TRUE(hasLine(f.lastScreen(), at(15, GetParam().driveFile))) << f.lastScreen();
}

TEST_P(ProgramTables, JumpFileMissingAndNoInstaller) {
  std::filesystem::remove(f.temp.path('A', "JMP"));
  EXPECT_EQ(f.run(texts(), ""), 1);
  // The start is recorded even though LBPREP is not installed, which shows that the program tried
  // it before giving up.
  EXPECT_EQ(f.programs.started, std::vector<std::string>{"LBPREP"});
  const Row& r = GetParam().installerMissing;
  EXPECT_TRUE(hasLine(f.lastScreen(), at(r.column, r.text))) << f.lastScreen();
  // A row other than 0 also pins the message's place on the screen. The line naming the program to
  // type is checked only for the entries with row 0.
  if (r.row != 0) {
    EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, r.row), at(r.column, r.text));
  }
  const std::string fourth = "screen, type '" + std::string(GetParam().name) + "' and press Return";
  if (r.row == 0) {
    EXPECT_TRUE(hasLine(f.lastScreen(), at(15, fourth))) << f.lastScreen();
  }
}

TEST_P(ProgramTables, JumpFileMissingStartsTheInstaller) {
  std::filesystem::remove(f.temp.path('A', "JMP"));
  f.programs.installed.insert("LBPREP");
  // Starting another program does not come back: the fixture throws ProgramStarted in its place,
  // so a normal return would mean there was no hand-off.
  EXPECT_THROW(f.run(texts(), ""), ProgramStarted);
  EXPECT_TRUE(hasLine(f.device.text(), at(15, "I'm sorry, but I need to create a data file called JMP")));
}

TEST_P(ProgramTables, ReturnMenuKeys) {
  // Q and 7 are no menu choices and are passed over; the lower-case x then ends the program with
  // 0.
  EXPECT_EQ(f.run(texts(), "Q7x"), 0);
  RunFixture g;
  try {
    g.run(texts(), "s");
    // Reached only if run returns. The exception is caught by hand, not with EXPECT_THROW, so that
    // the name of the started program can be checked.
    FAIL() << "LBMENU was not started";
  } catch (const ProgramStarted& started) {
    EXPECT_EQ(started.name, "LBMENU");
  }
}

TEST_P(ProgramTables, ReturnMenuReportsAMissingProgram) {
  // M starts LB, so removing it makes the hand-off fail. The program must then show its message
  // and not end with an exception.
  f.programs.installed.erase("LB");
  f.run(texts(), "M");
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 1), at(15, GetParam().notOnDisk));
}

// The program's name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllReportPrograms, ProgramTables, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lb::test
