// LBSUMS's screen while the report is written: the sort-done lines, then the amount of
// each listed check through "$$#####,.##", one a line; a record that is not a check shows nothing.
#include <gtest/gtest.h>

#include "reports/by_amount/amount_report.h"
#include "reports/by_amount/lbsums_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

TEST(AmountReport, ScreenShowsTheAmountOfEachListedCheck) {
  RunFixture f;
  f.temp.writeFile('B', "HOUSE.LBD",
                   registerRecord(1101, "26-01-05", "RENT", 500, 3) + registerRecord(1102, "26-01-06", "PAY", -25, 3) +
                       registerRecord(0.5, "26-01-07", "NOT A CHECK", 7, 3) + endMarker());
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "2\r\n1\r\n3\r\n4\r\n");
    return 0;
  };
  std::vector<std::string> rows;
  const ReportProgram program{.texts = lbsumsTexts(), .writeReport = reportBody([&](ReportBody& body) {
                                                        writeAmountReport(body);
                                                        for (int row = 1; row <= 7; ++row)
                                                          rows.push_back(f.device.row(row));
                                                      })};
  f.run(program, "\rHOUSE\rBHOUSE\r1-1-26\r12-31-26\rC");
  EXPECT_EQ(rows, (std::vector<std::string>{"", at(15, "---SORT DONE, NOW WRITING YOUR REPORT---"), "", "    -$25.00",
                                            "    $500.00", "", ""}));
}

}  // namespace
}  // namespace lb::test
