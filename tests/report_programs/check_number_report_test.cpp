// LBSERIAL's screen while the report is written: the sort-done lines, then the check number
// of each listed check as numbers are printed, one a line; a record that is not a check shows
// nothing. An empty register leaves the sort's screen as it was, in LBSERIAL and LBSUMS.
#include <gtest/gtest.h>

#include "reports/by_amount/amount_report.h"
#include "reports/by_amount/lbsums_texts.h"
#include "reports/by_number/check_number_report.h"
#include "reports/by_number/lbserial_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

TEST(CheckNumberReport, ScreenShowsTheCheckNumberOfEachListedCheck) {
  RunFixture f;
  f.temp.writeFile('B', "HOUSE.LBD",
                   registerRecord(1101, "26-01-05", "RENT", 500, 3) +
                       registerRecord(2345678, "26-01-06", "PAY", -25, 3) +
                       registerRecord(30, "26-01-07", "NOT A CHECK", 7, 3) +
                       registerRecord(1102, "26-01-08", "GAS", 0, 3) + endMarker());
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    return 0;
  };
  std::vector<std::string> rows;
  const ReportProgram program{.texts = lbserialTexts(), .writeReport = reportBody([&](ReportBody& body) {
                                                          writeCheckNumberReport(body);
                                                          for (int row = 1; row <= 7; ++row)
                                                            rows.push_back(f.device.row(row));
                                                        })};
  f.run(program, "\rHOUSE\rBHOUSE\r1-1-26\r12-31-26\rC");
  EXPECT_EQ(rows, (std::vector<std::string>{"", at(15, "---SORT DONE, NOW WRITING YOUR REPORT---"), "", " 101",
                                            " 345678", " 102", ""}));
}

// The first sorted record is the end marker: no sort-done lines, the screen of the sort stays.
TEST(CheckNumberReport, AnEmptyRegisterNeverShowsTheSortDoneLines) {
  struct Plain {
    const ProgramTexts& texts;
    void (*writeBody)(ReportBody&);
  };
  for (const Plain& plain : {Plain{lbserialTexts(), writeCheckNumberReport}, Plain{lbsumsTexts(), writeAmountReport}}) {
    SCOPED_TRACE(plain.texts.programName);
    RunFixture f;
    f.temp.writeFile('B', "HOUSE.LBD", endMarker());
    f.programs.onRun = [&](const std::string&) {
      f.temp.writeFile('C', "NEWSORT", "1\r\n");
      return 0;
    };
    std::string screen;
    const ReportProgram program{.texts = plain.texts, .writeReport = reportBody([&](ReportBody& body) {
                                                        plain.writeBody(body);
                                                        screen = f.device.text();
                                                      })};
    f.run(program, "\rHOUSE\rBHOUSE\r1-1-26\r12-31-26\rC");
    EXPECT_NE(screen.find("--BEGINNING SORT--"), std::string::npos);
    EXPECT_EQ(screen.find("---SORT DONE"), std::string::npos);
  }
}

}  // namespace
}  // namespace lb::test
