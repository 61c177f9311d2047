// The printed pages of a report and its closing totals.
#include <gtest/gtest.h>

#include "report_view/report_html.h"
#include "report_view/report_pages.h"

namespace lb::report_view {
namespace {

TEST(PrintedPages, SixtySixLinesAPageAndAFormFeedEndsOneEarly) {
  std::string report;
  for (int i = 0; i < 67; ++i) report += "L" + std::to_string(i) + "\r\n";
  std::vector<PrintedPage> pages = printedPages(report);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines.size(), 66u);
  EXPECT_EQ(pages[1].lines, std::vector<std::string>{"L66"});

  pages = printedPages("A\r\nB\fC\r\nD");  // a last line without its end is a line too
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(pages[1].lines, (std::vector<std::string>{"C", "D"}));

  EXPECT_EQ(printedPages("A\r\n\f").size(), 1u);  // a form feed at the end starts no page
  EXPECT_EQ(printedPages("").size(), 1u);
  EXPECT_EQ(printedPages("\f\f").size(), 2u);  // a blank page between the feeds
}

TEST(ClosingTotals, TheLastOfEachAsPrinted) {
  const std::string report =
      "   TOTAL OF ALL CHECKS =     $57,272.37\r\n"
      "   TOTAL OF ALL DEPOSITS =(**$74,968.15)\r\n \r\n"
      "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  -$17,695.78";
  const std::vector<ClosingTotal> totals = closingTotals(report);
  ASSERT_EQ(totals.size(), 3u);
  EXPECT_EQ(totals[0].amount, "$57,272.37");
  EXPECT_EQ(totals[1].amount, "(**$74,968.15)");
  EXPECT_EQ(totals[2].amount, "-$17,695.78");
  EXPECT_TRUE(closingTotals("   TOTAL OF ALL CHECKS =     $1.00\r\n").empty());  // broken off
}

}  // namespace
}  // namespace lb::report_view
