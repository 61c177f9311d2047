// LBKINDS broken off by a failing drive or printer: the error report with the failing step,
// what stays in the report and in the category totals file, and the way back.
#include <gtest/gtest.h>

#include <string>

#include "reports/by_category/category_report.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

const std::string kRegister = registerRecord(1101, "26-01-05", "GROCER", 12.5, 3) +
                              registerRecord(1102, "26-01-06", "RENT", 500, 4) + endMarker();
const std::string kToDisk = "\rHOUSE\rHOUSE\rBCD";
const std::string kToPrinter = "\rHOUSE\rHOUSE\rBCP\r";

class CategoryReportFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    f.temp.writeFile('B', "HOUSE.LBD", kRegister);
    f.storeHousePeriod();
  }
  void expectErrorReport(const std::string& line) {
    bool shown = false;
    for (std::size_t n = 0; n < f.device.snapshots().size(); ++n) {
      EXPECT_EQ(f.device.snapshots()[n].find("---REPORT PREPARED---"), std::string::npos);
      shown = shown || f.rowAt(n, 1) == at(15, line);
    }
    EXPECT_TRUE(shown) << line;
    EXPECT_EQ(f.temp.readFile('B', "HOUSE.LBD"), kRegister);
  }
  std::string totals() const { return f.temp.hasFile('B', "HOUSE.CTD") ? f.temp.readFile('B', "HOUSE.CTD") : "(none)"; }

  RunFixture f;
  const ReportProgram& lbkinds = lbkindsProgram();
};

// The report lines up to the first category's rule: five space lines, two heading lines,
// space line, banner, space line, the detail line, subtotal and rule.
constexpr int kFirstCategoryWrites = 13;
const std::string kFirstEntry = " 3 \r\n 12.5 \r\n";

TEST_F(CategoryReportFailures, WriteProtectedRegisterDrive) {
  // NEWSORT, ACCTLST, SPCDESC, the report file, the register, then the totals file.
  f.failAfterSort(FaultyDrives::Op::Open, 6, ErrorNumber::DiskWriteProtected);
  f.run(lbkinds, kToDisk);
  expectErrorReport("*** ERROR NUMBER  70  AT LINE NUMBER:  800  ***");
  EXPECT_EQ(totals(), "(none)");
}

TEST_F(CategoryReportFailures, FullRegisterDriveWhileTheReportGoesToThePrinter) {
  // The printer takes the report; the drives see only the totals file's writes.
  f.failAfterSort(FaultyDrives::Op::Write, 1, ErrorNumber::DiskFull);
  f.run(lbkinds, kToPrinter);
  expectErrorReport("*** ERROR NUMBER  61  AT LINE NUMBER:  810  ***");
  EXPECT_EQ(totals(), "");
  EXPECT_NE(f.printer.printed().find("SUBTOTAL FOR NAME3:"), std::string::npos);
}

TEST_F(CategoryReportFailures, FullReportDriveKeepsTheTotalsWrittenSoFar) {
  // The first category's lines and its totals entry, then the report's next write fails.
  f.failAfterSort(FaultyDrives::Op::Write, kFirstCategoryWrites + 2, ErrorNumber::DiskFull);
  f.run(lbkinds, kToDisk);
  expectErrorReport("*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***");
  EXPECT_EQ(totals(), kFirstEntry);  // no trailer
  const std::string report = f.temp.readFile('C', "HOUSE.CAT");
  EXPECT_TRUE(report.ends_with(std::string(74, '=') + "\r\n")) << report;
}

TEST_F(CategoryReportFailures, FullRegisterDriveWhenTheTotalsFileIsClosed) {
  // finishReport closes the report file, then the totals file.
  f.failAfterSort(FaultyDrives::Op::Close, 2, ErrorNumber::DiskFull);
  f.run(lbkinds, kToDisk);
  expectErrorReport("*** ERROR NUMBER  61  AT LINE NUMBER:  820  ***");
}

TEST_F(CategoryReportFailures, PrinterThatFailsLeavesAnEmptyTotalsFile) {
  f.printer.failAt(FakePrinter::Op::Write, 1, ErrorNumber::OutOfPaper);
  f.run(lbkinds, kToPrinter);
  expectErrorReport("*** ERROR NUMBER  27  AT LINE NUMBER:  700  ***");
  EXPECT_EQ(totals(), "");
  EXPECT_FALSE(f.temp.hasFile('C', "HOUSE.CAT"));
}

TEST_F(CategoryReportFailures, AfterTheErrorReportDriveFileIsReadAgain) {
  // While the report is written, DISKDRVE comes to name drive D, which has another
  // category file: Enter after the error report reads it again and looks there.
  f.temp.writeFile('D', "OTHER.CDE", categoryFile());
  f.programs.onRun = [this](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n");
    f.temp.writeFile('A', "DISKDRVE", "D\r\n");
    f.drives.failAt(FaultyDrives::Op::Write, 1, ErrorNumber::DiskFull);
    return 0;
  };
  f.run(lbkinds, kToDisk + "\rHOUSE\r");
  expectErrorReport("*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***");
  const std::size_t last = f.device.snapshots().size() - 1;
  EXPECT_EQ(f.rowAt(last, 1), at(15, "*** FILE D: HOUSE NOT FOUND ***")) << f.lastScreen();
  EXPECT_EQ(f.rowAt(last, 2), at(15, "FILES ON D: ARE:")) << f.lastScreen();
}

}  // namespace
}  // namespace lb::test
