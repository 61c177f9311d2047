// With nobody to see the screen (no terminal, no LBSCREEN) a report draws nothing while it
// is written, and writes the same bytes as with a screen.
#include <gtest/gtest.h>

#include <string>

#include "reports/by_amount/amount_report.h"
#include "reports/by_category/category_report.h"
#include "reports/by_date/date_report.h"
#include "reports/by_name/name_group_report.h"
#include "reports/by_number/check_number_report.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

// One case for each report program. The body is named separately from its program so that the test
// can call it from a wrapper that looks at the screen on either side of it.
struct Body {
  const char* name;
  const ReportProgram& (*program)();
  void (*write)(ReportBody&);
  const char* keys;
  const char* reportFile;
};

class NoScreen : public ::testing::TestWithParam<Body> {};

struct Written {
  std::string report;
  std::string screenBefore;  // the screen as the body finds it
  std::string screenAfter;   // and as it leaves it
};

// Runs the whole dialogue on a fixture of its own, so the seen and unseen runs share no files or
// screen.
Written writeReport(const Body& b, bool screenSeen) {
  RunFixture f;
  if (!screenSeen) f.device.hideScreen();
  // The sorted list has an entry for each of the four records, the one that is no check and the
  // end marker included.
  f.temp.writeFile('B', "HOUSE.LBD",
                   registerRecord(1101, "26-01-05", "RENT", 500, 3) + registerRecord(1102, "26-01-06", "PAY", -25, 3) +
                       registerRecord(30, "26-01-06", "NOT A CHECK", 7, 4) + endMarker());
  f.storeHousePeriod();
  f.sortedList("1\r\n2\r\n3\r\n4\r\n");
  Written w;
  // A copy, because program() returns a const reference: the body is replaced for this run only.
  ReportProgram program = b.program();
  program.writeReport = reportBody([&](ReportBody& body) {
    w.screenBefore = f.device.text();
    b.write(body);
    w.screenAfter = f.device.text();
  });
  f.run(program, b.keys);
  w.report = f.temp.readFile('C', b.reportFile);
  return w;
}

TEST_P(NoScreen, NothingIsDrawnAndTheReportIsTheSame) {
  const Written seen = writeReport(GetParam(), true);
  const Written unseen = writeReport(GetParam(), false);
  // Without this the next check would also pass for a body that never draws.
  EXPECT_NE(seen.screenAfter, seen.screenBefore) << "with a screen the body shows its progress";
  EXPECT_EQ(unseen.screenAfter, unseen.screenBefore);
  EXPECT_EQ(unseen.report, seen.report);
  // Two empty reports would be equal too; the 500 of record 1101 shows that the report has
  // content.
  EXPECT_NE(seen.report.find("$500.00"), std::string::npos);
}

// The keys follow each program's own questions: LBPAYEE takes N for the report by name, hence
// HOUSE.NME, then D for the disk.
INSTANTIATE_TEST_SUITE_P(
    AllReportPrograms, NoScreen,
    ::testing::Values(Body{"LBSERIAL", lbserialProgram, writeCheckNumberReport, "\rHOUSE\rBHOUSE\rC", "HOUSE.NBR"},
                      Body{"LBSUMS", lbsumsProgram, writeAmountReport, "\rHOUSE\rBHOUSE\rC", "HOUSE.AMD"},
                      Body{"LBCHRON", lbchronProgram, writeDateReport, "\rHOUSE\rBHOUSE\rCD\r", "HOUSE.DTE"},
                      Body{"LBPAYEE", lbpayeeProgram, writeNameGroupReport, "\rHOUSE\rBHOUSE\rCND", "HOUSE.NME"},
                      Body{"LBKINDS", lbkindsProgram, writeCategoryReport, "\rHOUSE\rHOUSE\rBCD", "HOUSE.CAT"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lb::test
