// The report by payee name or group in the shared dialogue: what the screen shows while the
// report is written, and a report after one broken off by an error.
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
                              record(1103, "caf\xe9\x01\x1b[2J", "HOME", 4) +
                              record(7, "z", "FOOD", 5) + endMarker();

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
                              .writeReport = [&](ReportBody& body) {
                                writeNameGroupReport(body);
                                shown = f.device.screen().snapshot();
                              }};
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
  const std::string closing = "   TOTAL OF ALL CHECKS =          $19.50\r\n"
                              "   TOTAL OF ALL DEPOSITS = (*******$0.00)\r\n \r\n"
                              "     *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =       $19.50\r\n";
  ASSERT_GE(report.size(), closing.size());
  EXPECT_EQ(report.substr(report.size() - closing.size()), closing);
}

}  // namespace
}  // namespace lb::test
