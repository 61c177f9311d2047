// The report by payee name or group in the shared dialogue: what the screen shows while the
// report is written, failures of the report drive and the printer part-way, and a report
// after one broken off by an error.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reports/by_name/lbpayee_texts.h"
#include "reports/by_name/name_group_report.h"
#include "run/run_fixture.h"
#include "support/case_names.h"

namespace lb::test {
namespace {

std::string record(long double number, const std::string& payee, const std::string& group, long double amount) {
  CheckRecord r;
  r.accountCheckNumber = number;
  r.date = "82-01-05";
  r.payeeName = payee;
  r.groupCode = group;
  r.amount = amount;
  r.categoryCode = 1;
  const auto bytes = r.encode();
  return std::string(bytes.begin(), bytes.end());
}

// In the order the engine delivers them by name (NEWSORT lists 1 to 5).
const std::string kRegister = record(1101, "Safeway", "FOOD", 12.5) + record(1102, "Safeway", "", 3) +
                              record(1103, "caf\xe9\x01\x1b[2J", "HOME", 4) + record(7, "z", "FOOD", 5) + endMarker();

class NameGroupReport : public ::testing::Test {
 protected:
  void SetUp() override {
    f.temp.writeFile('B', "HOUSE.LBD", kRegister);
    f.temp.writeFile('B', "FILEDATE", " 3" + blanks(24) + blanks(26) + "B:HOUSE   1-01-82 12-31-82");
    f.programs.onRun = [this](const std::string&) {
      f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n4\r\n5\r\n");
      return 0;
    };
  }
  RunFixture f;
};

struct ScreenCase {
  const char* kindKey;
  std::vector<std::string> labelRows;  // rows 4 on, trailing blanks trimmed
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.kindKey; }

class ReportScreen : public NameGroupReport, public ::testing::WithParamInterface<ScreenCase> {};

// The screen as the body leaves it: the sort-done lines, then every record's group label
// at column 15, a record that is no check included; control bytes and bytes above 127 as
// the PC character set's glyphs, never as the bytes themselves.
TEST_P(ReportScreen, ShowsEachRecordsGroupLabel) {
  std::string shown;
  const ReportProgram watched{.texts = lbpayeeTexts(),
                              .afterReportDrive = lbpayeeProgram().afterReportDrive,
                              .writeReport = reportBody([&](ReportBody& body) {
                                writeNameGroupReport(body);
                                shown = f.device.screen().snapshot();
                              })};
  f.run(watched, std::string("\rHOUSE\rBHOUSE\rC") + GetParam().kindKey + "D");
  std::string expected = "\n" + at(15, "---SORT DONE, NOW WRITING YOUR REPORT---") + "\n\n";
  for (const std::string& row : GetParam().labelRows) expected += row + "\n";
  expected += std::string(25 - 3 - GetParam().labelRows.size(), '\n') + "\f\n";
  EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportScreen,
    ::testing::Values(ScreenCase{"N", {at(15, "SAFEWAY"), at(15, "SAFEWAY"), at(15, "CAFΘ☺←[2J"), at(15, "Z")}},
                      // The group codes as stored: the blank one shows nothing.
                      ScreenCase{"G", {at(15, "FOOD"), "", at(15, "HOME"), at(15, "FOOD")}}),
    [](const auto& info) { return ::lb::test::caseName(info.index, info.param.kindKey); });

struct Failure {
  const char* name;
  const char* keys;  // from the report drive on: kind and destination
  bool printer;
  int op;  // FaultyDrives::Op or FakePrinter::Op, after the sort
  int n;
  ErrorNumber error;
  const char* message;
  // What the report file or the printer holds afterwards: nothing for no report file,
  // "*" when it is not looked at.
  const char* written;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class ReportFailure : public NameGroupReport, public ::testing::WithParamInterface<Failure> {};

// Broken off where it stands: the error report with its number, the lines written so far
// kept, no "---REPORT PREPARED---", the register as it was.
TEST_P(ReportFailure, BreaksTheReportOff) {
  const Failure& c = GetParam();
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    if (c.printer) {
      f.printer.failAt(static_cast<FakePrinter::Op>(c.op), c.n, c.error);
    } else {
      f.drives.failAt(static_cast<FaultyDrives::Op>(c.op), c.n, c.error);
    }
    return 0;
  };
  f.run(lbpayeeProgram(), std::string("\rHOUSE\rBHOUSE\rC") + c.keys);
  bool shown = false;
  for (std::size_t i = 0; i < f.device.snapshots().size(); ++i) {
    shown = shown || f.rowAt(i, 1) == at(15, c.message);
    EXPECT_EQ(f.device.snapshots()[i].find("---REPORT PREPARED---"), std::string::npos);
  }
  EXPECT_TRUE(shown) << f.lastScreen();
  const std::string written = c.written;
  if (written != "*") {
    if (c.printer) {
      EXPECT_EQ(f.printer.printed(), written);
    } else if (written.empty()) {
      EXPECT_FALSE(f.temp.hasFile('C', "HOUSE.GRP"));
    } else {
      EXPECT_EQ(f.temp.readFile('C', "HOUSE.GRP"), written);
    }
  }
  EXPECT_EQ(f.temp.readFile('B', "HOUSE.LBD"), kRegister);
}

constexpr int kOpen = static_cast<int>(FaultyDrives::Op::Open);
constexpr int kWrite = static_cast<int>(FaultyDrives::Op::Write);
constexpr int kClose = static_cast<int>(FaultyDrives::Op::Close);
constexpr int kPrint = static_cast<int>(FakePrinter::Op::Write);
constexpr int kPrinterClose = static_cast<int>(FakePrinter::Op::Close);

INSTANTIATE_TEST_SUITE_P(Failures, ReportFailure,
                         ::testing::Values(
                             // The report file is the fifth open after the sort: ACCTLST, the register,
                             // NEWSORT, SPCDESC, then the report file.
                             Failure{"WriteProtectedReportDrive", "GD", false, kOpen, 5,
                                     ErrorNumber::DiskWriteProtected, "*** ERROR NUMBER  70  AT LINE NUMBER:  550  ***",
                                     ""},
                             Failure{"DiskFullPartWay", "GD", false, kWrite, 3, ErrorNumber::DiskFull,
                                     "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***", " \r\n \r\n"},
                             Failure{"DiskFullAtClose", "GD", false, kClose, 1, ErrorNumber::DiskFull,
                                     "*** ERROR NUMBER  61  AT LINE NUMBER:  710  ***", "*"},
                             // The printer gets no leading space lines: the heading comes first.
                             Failure{"PrinterOutOfPaperPartWay", "GP\r", true, kPrint, 3, ErrorNumber::OutOfPaper,
                                     "*** ERROR NUMBER  27  AT LINE NUMBER:  700  ***",
                                     "                   REPORT OF CHECKS SORTED BY GROUP\r\n"
                                     "                   FOR THE PERIOD OF 1-01-82  TO 12-31-82\r\n"},
                             Failure{"PrinterFaultAtTheEnd", "NP\r", true, kPrinterClose, 1, ErrorNumber::DeviceFault,
                                     "*** ERROR NUMBER  25  AT LINE NUMBER:  710  ***", "*"}));

// A report broken off by a full disk, then a whole one: the second starts every total at 0.
TEST_F(NameGroupReport, AReportAfterABrokenOneStartsItsTotalsAtZero) {
  int sorts = 0;
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    if (++sorts == 1) f.drives.failAt(FaultyDrives::Op::Write, 12, ErrorNumber::DiskFull);
    return 0;
  };
  f.run(lbpayeeProgram(), "\rHOUSE\rBHOUSE\rCND\rHOUSE\rBHOUSE\rCND");
  ASSERT_EQ(sorts, 2);
  bool broken = false;
  for (std::size_t i = 0; i < f.device.snapshots().size(); ++i) {
    broken = broken || f.rowAt(i, 1) == at(15, "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***");
  }
  EXPECT_TRUE(broken) << "the first report was not broken off";
  const std::string report = f.temp.readFile('C', "HOUSE.NME");
  const std::string closing =
      "   TOTAL OF ALL CHECKS =          $19.50\r\n"
      "   TOTAL OF ALL DEPOSITS = (*******$0.00)\r\n \r\n"
      "     *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       $19.50\r\n";
  ASSERT_GE(report.size(), closing.size());
  EXPECT_EQ(report.substr(report.size() - closing.size()), closing);
}

}  // namespace
}  // namespace lb::test
