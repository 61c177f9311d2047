// The category report on records in an order the sort would not give: a category code
// that comes back after another is a group of its own, with its own totals entry.
#include <gtest/gtest.h>

#include <string>

#include "reports/by_category/category_report.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

TEST(CategoryReport, ACategoryInTwoSeparateRunsGivesTwoGroups) {
  RunFixture f;
  f.temp.writeFile('B', "HOUSE.LBD",
                   registerRecord(1101, "26-01-05", "GROCER", 12.5, 3) +
                       registerRecord(1102, "26-01-06", "RENT", 500, 4) +
                       registerRecord(1103, "26-01-07", "BAKER", -2.25, 3) + endMarker());
  f.storeHousePeriod();
  f.programs.onRun = [&](const std::string&) {
    f.temp.writeFile('C', "NEWSORT", "1\r\n2\r\n3\r\n4\r\n");
    return 0;
  };
  f.run(lbkindsProgram(), "\rHOUSE\rHOUSE\rBCD");
  EXPECT_EQ(f.temp.readFile('B', "HOUSE.CTD"),
            " 3 \r\n 12.5 \r\n 4 \r\n 500 \r\n 3 \r\n-2.25 \r\n72\r\n73\r\n1-01-26 \r\n12-31-26\r\nX\r\n");
  const std::string report = f.temp.readFile('C', "HOUSE.CAT");
  std::size_t banners = 0;
  for (std::size_t at = report.find("NAME3 * "); at != std::string::npos; at = report.find("NAME3 * ", at + 1)) {
    ++banners;
  }
  EXPECT_EQ(banners, 2u) << report;
  EXPECT_NE(report.find("SUBTOTAL FOR NAME3:(********$2.25)"), std::string::npos) << report;
}

}  // namespace
}  // namespace lb::test
