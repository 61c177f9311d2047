// A program's own questions: each gets the console and the run, and a Back goes to the
// question before it (the report drive, the destination); Next goes on to the sort.
#include <gtest/gtest.h>

#include "reports/by_date/lbchron_texts.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

TEST(ProgramQuestions, BackGoesToTheQuestionBeforeAndNextToTheSort) {
  RunFixture f;
  f.storeHousePeriod();
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('E', "NEWSORT", "1\r\n2\r\n");
    return 0;
  };
  std::vector<std::string> asked;
  int afterDrive = 0;
  int beforeSort = 0;
  const ReportProgram program{.texts = lbchronTexts(),
                              .afterReportDrive =
                                  [&](Console&, ReportRun& run) {
                                    asked.push_back(std::string("after drive ") + run.reportDrive);
                                    return ++afterDrive == 1 ? Flow::Back : Flow::Next;
                                  },
                              .beforeSort =
                                  [&](Console&, ReportRun& run) {
                                    asked.push_back(std::string("before sort ") + run.destination);
                                    run.beginningBalance = 12;
                                    return ++beforeSort == 1 ? Flow::Back : Flow::Next;
                                  },
                              .writeReport = reportBody([&](ReportBody& body) {
                                writeStubReport(body);
                                asked.push_back("report");
                              })};
  // Report drive C, Back; report drive E; destination D, Back; destination P, printer prompt.
  f.run(program, "\rHOUSE\rBHOUSE\rCEDP\r");
  EXPECT_EQ(asked,
            (std::vector<std::string>{"after drive C", "after drive E", "before sort D", "before sort P", "report"}));
  EXPECT_EQ(f.programs.ran, std::vector<std::string>{"SORT.EXE"});
  EXPECT_EQ(f.printer.printed(), "REPORT FOR HOUSE\r\n");
}

}  // namespace
}  // namespace lb::test
