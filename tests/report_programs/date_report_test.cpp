// LBCHRON's body on sorted lists the engine would not write, and its failures: what is
// written before a failure stays, and no end screen follows one.
#include "reports/by_date/date_report.h"

#include <gtest/gtest.h>

#include <string>

#include "run/run_fixture.h"
#include "support/case_names.h"

namespace lb::test {
namespace {

// Keys from the start to the report: register HOUSE on B, category file HOUSE, report
// drive C, destination D (or P), beginning balance 0.
constexpr const char* kToDisk = "\rHOUSE\rBHOUSE\rCD\r";
constexpr const char* kToPrinter = "\rHOUSE\rBHOUSE\rCP\r\r";

const std::string kBanner0101 = "* * * * * * * * * * * * * * * * 01-01-82 * * * * * * * * * * * * * * * *\r\n";
const std::string kClosing =
    " \r\n \r\n"
    "   TOTAL OF ALL CHECKS =         $10.00\r\n"
    "   TOTAL OF ALL DEPOSITS =(*******$0.00)\r\n"
    " \r\n"
    "              ***   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       $10.00\r\n";

class DateReport : public ::testing::Test {
 protected:
  void SetUp() override {
    f.temp.writeFile('B', "HOUSE.LBD",
                     registerRecord(1101, "82-01-01", "FIRST", 10, 1) +
                         registerRecord(1102, "82-01-02", "SECOND", 20, 1) +
                         registerRecord(1103, "82-00-05", "NO MONTH", 30, 1) +
                         registerRecord(1104, "", "BLANK DATE", 40, 1) + endMarker());
    f.temp.writeFile('B', "FILEDATE", " 3" + blanks(24) + blanks(26) + "B:HOUSE   1-1-82  12-31-82");
  }
  std::string report() const { return f.temp.readFile('C', "HOUSE.DTE"); }
  std::string row1() const { return f.rowAt(f.device.snapshots().size() - 1, 1); }
  bool reportPrepared() const { return f.device.anySnapshotHolds("---REPORT PREPARED---"); }
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  RunFixture f;
};

TEST_F(DateReport, TheSameDateAfterAnotherOpensASecondGroup) {
  f.sortedList("1\r\n2\r\n1\r\n5\r\n");
  f.run(lbchronProgram(), kToDisk);
  EXPECT_EQ(count(report(), kBanner0101), 2u);
  EXPECT_EQ(count(report(), "       SUBTOTAL FOR 01-01-82:        $10.00\r\n"), 2u);
  EXPECT_EQ(count(report(), "BALANCE AT CLOSE OF 01-01-82 =       -$10.00\r\n"), 1u);
  EXPECT_EQ(count(report(), "BALANCE AT CLOSE OF 01-01-82 =       -$40.00\r\n"), 1u);  // 10 + 20 + 10
}

class StoppingDate : public DateReport, public ::testing::WithParamInterface<const char*> {};

// Month 00 (record 3) and a blank date (record 4) end the report at once; the list is not
// read any further (a line that is no record number would otherwise be an error).
TEST_P(StoppingDate, EndsTheReportAndNothingAfterItIsRead) {
  f.sortedList(std::string("1\r\n") + GetParam() + "\r\nNOT A NUMBER\r\n");
  f.run(lbchronProgram(), kToDisk);
  // The first date closed, the space line that opens the stopping date, the closing block.
  const std::string end = std::string(74, '=') + "\r\n \r\n" + kClosing;
  const std::string written = report();
  ASSERT_GE(written.size(), end.size());
  EXPECT_EQ(written.substr(written.size() - end.size()), end);
  EXPECT_EQ(count(written, "=\r\n"), 1u);
  EXPECT_TRUE(reportPrepared());
}

INSTANTIATE_TEST_SUITE_P(Dates, StoppingDate, ::testing::Values("3", "4"), [](const auto& info) {
  return ::lb::test::caseName(info.index, std::string("record ") + info.param);
});

struct ListFault {
  const char* name;
  const char* sorted;
  int error;
};

class BadSortedList : public DateReport, public ::testing::WithParamInterface<ListFault> {};

// A list that ends before the end marker, or a line that is no record number: the error
// report, the lines written so far kept, and no end screen.
TEST_P(BadSortedList, IsAnErrorAndKeepsTheLinesWritten) {
  f.sortedList(GetParam().sorted);
  f.run(lbchronProgram(), kToDisk);
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  " + std::to_string(GetParam().error) + "  AT LINE NUMBER:  600  ***"));
  EXPECT_NE(report().find("01-01-82 - "), std::string::npos);
  EXPECT_FALSE(reportPrepared());
}

INSTANTIATE_TEST_SUITE_P(Lists, BadSortedList,
                         ::testing::Values(ListFault{"Short", "1\r\n", 62}, ListFault{"NotANumber", "1\r\nX\r\n", 63},
                                           ListFault{"TooLarge", "1\r\n40000\r\n", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateReport, PrinterFailingPartWay) {
  f.sortedList("1\r\n2\r\n5\r\n");
  // Five space lines, the two heading lines, two space lines: the beginning balance line
  // is the tenth write.
  f.printer.failAt(FakePrinter::Op::Write, 10, ErrorNumber::OutOfPaper);
  f.run(lbchronProgram(), kToPrinter);
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  27  AT LINE NUMBER:  700  ***"));
  EXPECT_EQ(f.printer.printed(),
            " \r\n \r\n \r\n \r\n \r\n"
            "                   REPORT OF CHECKS SORTED BY CHECK DATE\r\n"
            "                   FOR THE PERIOD OF 1-1-82   TO 12-31-82\r\n"
            " \r\n \r\n");
  EXPECT_FALSE(f.temp.hasFile('C', "HOUSE.DTE"));
  EXPECT_FALSE(reportPrepared());
}

TEST_F(DateReport, FullReportDrive) {
  // ACCTLST, register, NEWSORT, SPCDESC, then the report file; its fourth write fails.
  f.sortedList("1\r\n2\r\n5\r\n", [this] { f.drives.failAt(FaultyDrives::Op::Write, 4, ErrorNumber::DiskFull); });
  f.run(lbchronProgram(), kToDisk);
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***"));
  EXPECT_EQ(report(), " \r\n \r\n \r\n");
  EXPECT_FALSE(reportPrepared());
}

TEST_F(DateReport, WriteProtectedReportDrive) {
  f.sortedList("1\r\n5\r\n", [this] { f.drives.failAt(FaultyDrives::Op::Open, 5, ErrorNumber::DiskWriteProtected); });
  f.run(lbchronProgram(), kToDisk);
  EXPECT_EQ(row1(), at(15, "*** ERROR NUMBER  70  AT LINE NUMBER:  550  ***"));
  EXPECT_FALSE(f.temp.hasFile('C', "HOUSE.DTE"));
  EXPECT_FALSE(reportPrepared());
}

}  // namespace
}  // namespace lb::test
