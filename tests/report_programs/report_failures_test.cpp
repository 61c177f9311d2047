// Failures on the way to and through a report: each reaches the general error report
// with its number, the register stays as it was, and nothing temporary is left.
#include <gtest/gtest.h>

#include "reports/by_amount/amount_report.h"
#include "reports/by_date/lbchron_texts.h"
#include "reports/by_number/check_number_report.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

const std::string kRegister = registerRecord(1101, "26-01-05", "GROCER", 12.5, 3) +
                              registerRecord(1102, "26-01-06", "RENT", 500, 4) + endMarker();

class ReportFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    f.temp.writeFile('B', "HOUSE.LBD", kRegister);
    f.storeHousePeriod();
  }
  std::string row1() const { return f.rowAt(f.device.snapshots().size() - 1, 1); }
  void expectRegisterUnchangedAndNoSwapFile() {
    EXPECT_EQ(f.temp.readFile('B', "HOUSE.LBD"), kRegister);
    EXPECT_FALSE(f.temp.hasFile('C', "ZZYXTYTW.VEV"));
  }
  RunFixture f;
  const ReportProgram& lbserial = lbserialProgram();
};

TEST_F(ReportFailures, FullDiskWhileTheReportIsWritten) {
  // The report file's creation is the fifth open after the sort: ACCTLST, the
  // register, NEWSORT, SPCDESC, then the report file; its third write fails.
  f.failAfterSort(FaultyDrives::Op::Write, 3, ErrorNumber::DiskFull);
  f.run(lbserial, "\rHOUSE\rBHOUSE\rC");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***"));
  EXPECT_EQ(f.temp.readFile('C', "HOUSE.NBR"), " \r\n \r\n");  // the lines written so far stay
  expectRegisterUnchangedAndNoSwapFile();
}

TEST_F(ReportFailures, WriteProtectedReportDrive) {
  f.failAfterSort(FaultyDrives::Op::Open, 5, ErrorNumber::DiskWriteProtected);
  f.run(lbserial, "\rHOUSE\rBHOUSE\rC");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  70  AT LINE NUMBER:  550  ***"));
  EXPECT_FALSE(f.temp.hasFile('C', "HOUSE.NBR"));
  expectRegisterUnchangedAndNoSwapFile();
}

TEST_F(ReportFailures, FullDiskWhenTheReportIsClosed) {
  f.failAfterSort(FaultyDrives::Op::Close, 1, ErrorNumber::DiskFull);
  f.run(lbserial, "\rHOUSE\rBHOUSE\rC");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  710  ***"));
  expectRegisterUnchangedAndNoSwapFile();
}

TEST_F(ReportFailures, ParameterFileOnAFullProgramDisk) {
  // Nothing is written before the parameter file once the period is found in FILEDATE.
  f.drives.failAt(FaultyDrives::Op::Write, 1, ErrorNumber::DiskFull);
  f.run(lbserial, "\rHOUSE\rBHOUSE\rC");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  500  ***"));
  EXPECT_TRUE(f.programs.ran.empty());
  expectRegisterUnchangedAndNoSwapFile();
}

TEST_F(ReportFailures, RegisterDriveNotReady) {
  std::filesystem::remove_all(f.temp.dir('D'));
  f.run(lbserial, "\rHOUSE\rD");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  71  AT LINE NUMBER:  200  ***"));
}

// A report drive whose directory is missing is not ready when it is chosen: the
// general error report shows 71, and no sort request is written or sort run for it.
TEST_F(ReportFailures, ReportDriveNotReadyWhenChosen) {
  std::filesystem::remove_all(f.temp.dir('D'));
  bool sorted = false;
  f.programs.onRun = [&](const std::string&) {
    sorted = true;
    return 0;
  };
  f.run(lbserial, "\rHOUSE\rBHOUSE\rD");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  71  AT LINE NUMBER:  430  ***"));
  EXPECT_FALSE(sorted);
  EXPECT_FALSE(f.temp.hasFile('A', "$$$$$$$$.PRM"));
}

TEST_F(ReportFailures, NameWithABackslashIsABadFileName) {
  f.run(lbserial, "\rA\\B\rB");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  64  AT LINE NUMBER:  200  ***"));
  EXPECT_EQ(f.temp.fileNames('A'), (std::vector<std::string>{"DISKDRVE", "JMP"}));
}

// A support drive that is not one drive letter opens nothing outside the drives.
TEST_F(ReportFailures, SupportDriveOfMoreThanOneLetter) {
  f.temp.writeFile('A', "DISKDRVE", "../B\r\n");
  f.run(lbserial, "\rHOUSE\rBHOUSE\r");
  EXPECT_EQ(f.rowAt(f.device.snapshots().size() - 1, 2), at(15, "*** NO FILE OF THAT TYPE ON THAT DISK ***"));
}

TEST_F(ReportFailures, PrinterThatFails) {
  f.printer.failAt(FakePrinter::Op::Write, 1, ErrorNumber::DeviceFault);
  f.failAfterSort(FaultyDrives::Op::Remove, 99, ErrorNumber::DiskFull);  // only writes NEWSORT
  f.run(lbchronTexts(), "\rHOUSE\rBHOUSE\rCp\r");
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  25  AT LINE NUMBER:  700  ***"));
  EXPECT_EQ(f.printer.printed(), "");
}

// The whole second report, written out by hand, after a first one broken off at its
// checks total, when every running value had taken the amounts of both checks.
struct FreshReportCase {
  const ReportProgram& program;
  int failingWrite;  // the checks total line of the first report
  std::string keys;  // the first run, then from the error report to the second run
  std::string file;
  std::string expected;
};

TEST_F(ReportFailures, ReportAfterAnErrorStartsWithEveryRunningValueAtZero) {
  const std::string heading = blanks(14) + "     FOR THE PERIOD OF 1-01-26  TO 12-31-26\r\n";
  const std::string leading = " \r\n \r\n \r\n \r\n \r\n";
  const std::vector<FreshReportCase> cases = {
      {lbserialProgram(), 15,
       "\rHOUSE\rBHOUSE\rC"
       "\rHOUSE\rBHOUSE\rC",
       "HOUSE.NBR",
       leading + blanks(14) + "     REPORT OF CHECKS SORTED BY CHECK NUMBER\r\n" + blanks(14) +
           "   FOR THE PERIOD OF 1-01-26  TO 12-31-26\r\n \r\n"
           " \r\n"
           " CK No:    101.0 ; LABEL3 ; GROCER                   - 01-05-26 -      $12.50\r\n"
           " \r\n"
           " CK No:    102.0 ; LABEL4 ; RENT                     - 01-06-26 -     $500.00\r\n"
           " \r\n \r\n"
           "   TOTAL OF ALL CHECKS =        $512.50\r\n"
           "   TOTAL OF ALL DEPOSITS =(*******$0.00)\r\n"
           " \r\n"
           "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =      $512.50\r\n"},
      {lbsumsProgram(), 16,
       "\rHOUSE\rBHOUSE\rC"
       "\r\rHOUSE\rBHOUSE\rC",
       "HOUSE.AMD",
       leading + blanks(14) + "     REPORT OF CHECKS SORTED BY CHECK AMOUNT\r\n" + heading +
           " \r\n"
           " \r\n"
           "       $12.50 ; CK No:    101.0 ; LABEL3 - GROCER                   01-05-26\r\n"
           " \r\n \r\n"
           "      $500.00 ; CK No:    102.0 ; LABEL4 - RENT                     01-06-26\r\n"
           " \r\n \r\n"
           "   TOTAL OF ALL CHECKS =        $512.50\r\n"
           "   TOTAL OF ALL DEPOSITS =(*******$0.00)\r\n"
           " \r\n" +
           blanks(14) + "*** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =     $512.50"},
  };
  for (const FreshReportCase& c : cases) {
    RunFixture g;
    g.temp.writeFile('B', "HOUSE.LBD", kRegister);
    g.storeHousePeriod();
    AccountRecord checking{"CK", "CHECKING"};
    const std::vector<std::uint8_t> account = checking.encode();
    g.temp.writeFile('B', "ACCTLST", std::string(account.begin(), account.end()));
    int sorts = 0;
    g.programs.onRun = [&](const std::string&) {
      g.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n");
      if (++sorts == 1) g.drives.failAt(FaultyDrives::Op::Write, c.failingWrite, ErrorNumber::DiskFull);
      return 0;
    };
    g.run(c.program, c.keys);
    EXPECT_EQ(sorts, 2) << c.file;
    EXPECT_EQ(g.temp.readFile('C', c.file), c.expected) << c.file;
  }
}

// LBSUMS meets the report drive's failures as LBSERIAL does: the error report with the
// number and step, the lines written so far kept, and no end-of-report screen.
TEST_F(ReportFailures, AmountReportOnAFullOrWriteProtectedDrive) {
  struct Case {
    FaultyDrives::Op op;
    int n;
    ErrorNumber error;
    std::string message;
    std::string kept;  // "-": no report file
  };
  const std::vector<Case> cases = {
      {FaultyDrives::Op::Write, 3, ErrorNumber::DiskFull, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***",
       " \r\n \r\n"},
      {FaultyDrives::Op::Open, 5, ErrorNumber::DiskWriteProtected, "*** ERROR NUMBER  70  AT LINE NUMBER:  550  ***",
       "-"},
      {FaultyDrives::Op::Close, 1, ErrorNumber::DiskFull, "*** ERROR NUMBER  61  AT LINE NUMBER:  710  ***", "(whole)"},
  };
  for (const Case& c : cases) {
    RunFixture g;
    g.temp.writeFile('B', "HOUSE.LBD", kRegister);
    g.storeHousePeriod();
    g.programs.onRun = [&](const std::string&) {
      g.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n");
      g.drives.failAt(c.op, c.n, c.error);
      return 0;
    };
    g.run(lbsumsProgram(), "\rHOUSE\rBHOUSE\rC");
    EXPECT_EQ(g.rowAt(g.device.snapshots().size() - 1, 1), at(15, c.message));
    for (const std::string& screen : g.device.snapshots()) {
      EXPECT_EQ(screen.find("---REPORT PREPARED---"), std::string::npos) << c.message;
    }
    if (c.kept == "-") {
      EXPECT_FALSE(g.temp.hasFile('C', "HOUSE.AMD"));
    } else if (c.kept != "(whole)") {
      EXPECT_EQ(g.temp.readFile('C', "HOUSE.AMD"), c.kept);
    }
    EXPECT_EQ(g.temp.readFile('B', "HOUSE.LBD"), kRegister);
  }
}

}  // namespace
}  // namespace lb::test
