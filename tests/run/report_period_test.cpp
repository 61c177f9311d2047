// The report period: found in FILEDATE without a question, or asked and appended.
#include <gtest/gtest.h>

#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

// Drives one report program up to its period step with different FILEDATE contents, then checks
// the screen and the bytes left in the file. FILEDATE is a row of 26-byte records: a 10-byte key
// of drive and register name, then two 8-byte dates. Record 1 holds the number of the last record
// in place of a key, and entries follow it. The shared keys end just before the period, so extra
// keys answer the date questions.
const std::string kToPeriod = "\rHOUSE\rBHOUSE\r";

// Runs up to the report drive question; returns the screen shown there.
std::string runToReportDrive(RunFixture& f, const std::string& keys) {
  f.run(lbserialTexts(), kToPeriod + keys);
  // If a date is refused or the keys run out early, this is the screen of that question instead.
  return f.lastScreen();
}

TEST(ReportPeriod, FreshFileDateGetsRecordOneAndThree) {
  RunFixture f;
  const std::string screen = runToReportDrive(f, "2-5-82\r12-15-82\r");
  EXPECT_NE(screen.find("DRIVE To Save Your NEW Sorted File?"), std::string::npos) << screen;
  // Six-character dates are padded to eight, and record 1 carries the new dates as well as the
  // number 3.
  const std::string record1 = " 3        2-5-82  12-15-82";
  const std::string record3 = "B:HOUSE   2-5-82  12-15-82";
  // Record 2 is skipped, so its 26 bytes, offsets 26 to 51, read back as NUL.
  EXPECT_EQ(f.temp.readFile('B', "FILEDATE"), record1 + std::string(26, '\0') + record3);
}

TEST(ReportPeriod, SearchRangeComesFromRecordOne) {
  RunFixture f;
  std::string file = " 7" + blanks(24);
  for (int i = 2; i <= 7; ++i) file += "B:OTHER" + blanks(3) + "1-01-26 12-31-26";
  f.temp.writeFile('B', "FILEDATE", file);
  runToReportDrive(f, "1-01-27\r12-31-27\r");
  const std::string after = f.temp.readFile('B', "FILEDATE");
  // Seven records grow to eight: the entry is appended at offset 182 and record 1 now says 8.
  ASSERT_EQ(after.size(), 8u * 26);
  EXPECT_EQ(after.substr(0, 26), " 8        1-01-27 12-31-27");
  EXPECT_EQ(after.substr(7 * 26), "B:HOUSE   1-01-27 12-31-27");
}

TEST(ReportPeriod, StoredEntryAnswersWithoutQuestions) {
  RunFixture f;
  const std::string file = " 3" + blanks(24) + blanks(26) + "B:HOUSE   2-15-82 12-31-82";
  f.temp.writeFile('B', "FILEDATE", file);
  const std::string screen = runToReportDrive(f, "");
  EXPECT_EQ(screen.find("STARTING DATE"), std::string::npos) << screen;
  EXPECT_EQ(f.temp.readFile('B', "FILEDATE"), file);
}

// A longer register name that begins with this one's is another register.
TEST(ReportPeriod, EntryForALongerNameDoesNotAnswer) {
  // The whole 10-byte key must match; a comparison over the length of "B:HOUSE" alone would accept
  // this entry.
  RunFixture f;
  f.temp.writeFile('B', "FILEDATE", " 3" + blanks(24) + blanks(26) + "B:HOUSES  2-15-82 12-31-82");
  const std::string screen = runToReportDrive(f, "");
  EXPECT_NE(screen.find("*** YOUR DATES NOT FOUND ***"), std::string::npos) << screen;
}

TEST(ReportPeriod, DateLengthsSixToEightAccepted) {
  struct Case {
    std::string start, end;
    bool accepted;
  };
  const Case cases[] = {{"2-5-82", "12-15-82", true},
                        {"2-5-8", "12-15-82", false},
                        {"2-5-82", "12-15-1982", false},
                        {"", "12-15-82", false},
                        {"12-15-82", "", false}};
  for (const Case& c : cases) {
    RunFixture f;
    const std::string screen = runToReportDrive(f, c.start + "\r" + c.end + "\r");
    const bool refused = screen.find("*** NEED DATE IN THE FORM OF 2-15-82 ***") != std::string::npos;
    EXPECT_EQ(refused, !c.accepted) << c.start << " / " << c.end;
    EXPECT_EQ(f.temp.readFile('B', "FILEDATE").empty(), !c.accepted);
  }
}

TEST(ReportPeriod, RecordOneBeyondTheLargestRecordNumberIsOverflow) {
  RunFixture f;
  // 40000 is above 32767, the largest 16-bit record number, so the run stops with error 6 instead
  // of searching.
  f.temp.writeFile('B', "FILEDATE", " 40000" + blanks(20));
  const std::string screen = runToReportDrive(f, "");
  EXPECT_NE(screen.find("*** ERROR NUMBER  6  AT LINE NUMBER:  410  ***"), std::string::npos) << screen;
}

// A FILEDATE that can take no entry without harm stops the report when the entry is
// written, and is left as it was: a full one never gets record 32768, and one whose
// record 1 lost its count keeps the entries a new one would be written over.
TEST(ReportPeriod, AFileDateThatCannotTakeTheEntryIsLeftAsItIs) {
  const std::pair<std::string, const char*> cases[] = {
      {" 32767" + blanks(20), "*** ERROR NUMBER  6  AT LINE NUMBER:  420  ***"},
      {blanks(26) + blanks(26) + "B:OTHER   1-01-26 12-31-26", "*** ERROR NUMBER  63  AT LINE NUMBER:  420  ***"},
  };
  for (const auto& [file, error] : cases) {
    RunFixture f;
    f.temp.writeFile('B', "FILEDATE", file);
    const std::string screen = runToReportDrive(f, "2-5-82\r12-15-82\r");
    EXPECT_NE(screen.find(error), std::string::npos) << screen;
    EXPECT_EQ(f.temp.readFile('B', "FILEDATE"), file);
  }
}

TEST(ReportPeriod, GarbageInRecordOneSearchesFromTheStart) {
  RunFixture f;
  // Record 1 has no number to give a range, yet the entry in record 2 must still be found.
  f.temp.writeFile('B', "FILEDATE", "garbage!!!" + blanks(16) + "B:HOUSE   2-15-82 12-31-82");
  const std::string screen = runToReportDrive(f, "");
  EXPECT_EQ(screen.find("STARTING DATE"), std::string::npos) << screen;
}

// Some writers pad a key with NUL bytes: the entry still answers, and nothing is added.
TEST(ReportPeriod, AKeyPaddedWithNulBytesAnswers) {
  RunFixture f;
  // The explicit length 10 keeps the NULs, which a plain literal would lose. The date stays a
  // separate literal because "\0" directly before a 2 would be read as one octal escape.
  const std::string file = " 3" + blanks(24) + blanks(26) + std::string("B:HOUSE\0\0\0", 10) + "2-15-82 12-31-82";
  f.temp.writeFile('B', "FILEDATE", file);
  const std::string screen = runToReportDrive(f, "");
  EXPECT_EQ(screen.find("STARTING DATE"), std::string::npos) << screen;
  EXPECT_EQ(f.temp.readFile('B', "FILEDATE"), file);
}

}  // namespace
}  // namespace lb::test
