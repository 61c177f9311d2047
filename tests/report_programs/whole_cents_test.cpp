// Money added as the whole cents each line shows: a register whose checks and deposits
// balance nets to $0.00 and writes 0 as its totals entry, a category of 83,295.07 and
// -1,062.52 writes 82232.55, and an amount beyond whole cents is the overflow error.
#include <gtest/gtest.h>

#include <string>

#include "reports/by_category/category_report.h"
#include "reports/by_date/date_report.h"
#include "reports/by_number/check_number_report.h"
#include "run/run_fixture.h"

namespace lb::test {
namespace {

// Category 3 balances (a check of 0.30, deposits of 0.10 and 0.20); category 4 does not.
const std::string kBalanced = registerRecord(1101, "26-01-05", "CHECK", 0.30, 3) +
                              registerRecord(1102, "26-01-05", "DEPOSIT A", -0.10, 3) +
                              registerRecord(1103, "26-01-05", "DEPOSIT B", -0.20, 3);
// These numbers carry on from kBalanced, so the two strings can be joined into one register of
// five records, with the end marker as record 6.
const std::string kUneven =
    registerRecord(1104, "26-01-06", "LARGE", 83295.07, 4) + registerRecord(1105, "26-01-06", "REFUND", -1062.52, 4);

struct WholeCents : ::testing::Test {
  // The sorted list has to count the end marker as a record too: three records need the numbers 1
  // to 4.
  void givenRegister(const std::string& records, const std::string& sorted) {
    f.temp.writeFile('B', "HOUSE.LBD", records + endMarker());
    f.storeHousePeriod();
    f.sortedList(sorted);
  }
  bool said(const std::string& text) const { return f.device.anySnapshotHolds(text); }
  // The length is compared first because the subtraction is unsigned: with a text shorter than the
  // ending it would wrap round, and compare would throw instead of the test failing with the
  // report shown.
  static bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
  RunFixture f;
};

// In double precision 0.30 - 0.10 - 0.20 leaves about -2.8E-17, not 0. Counted in cents it is 30 -
// 10 - 20 = 0, which prints without a minus sign.
TEST_F(WholeCents, ABalancedRegisterNetsToZeroDollars) {
  givenRegister(kBalanced, "1\r\n2\r\n3\r\n4\r\n");
  f.run(lbserialProgram(), "\rHOUSE\rBHOUSE\rC");
  const std::string report = f.temp.readFile('C', "HOUSE.NBR");
  EXPECT_TRUE(endsWith(report,
                       "   TOTAL OF ALL CHECKS =          $0.30\r\n"
                       "   TOTAL OF ALL DEPOSITS =(*******$0.30)\r\n"
                       " \r\n"
                       "    *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        $0.00\r\n"))
      << report;
}

// The beginning balance keeps its own line's sign (-$0.00), and counts as the 0 cents
// that line shows.
TEST_F(WholeCents, TheBalanceAtCloseIsCountedFromTheBeginningBalanceLine) {
  givenRegister(kBalanced, "1\r\n2\r\n3\r\n4\r\n");
  // After report drive C and destination D comes the beginning balance. -.001 is a tenth of a cent
  // below zero, so it counts as 0 cents, and the close is 0 + 30 - 10 - 20 = 0.
  f.run(lbchronProgram(), "\rHOUSE\rBHOUSE\rCD-.001\r");
  const std::string report = f.temp.readFile('C', "HOUSE.DTE");
  EXPECT_NE(report.find("       --- BEGINNING BALANCE IS:      -$0.00  ---\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("       SUBTOTAL FOR 01-05-26:         $0.00\r\n \r\n"
                        "              BALANCE AT CLOSE OF 01-05-26 =         $0.00\r\n"),
            std::string::npos)
      << report;
  EXPECT_TRUE(endsWith(report, "              ***   TOTAL OF ALL CHECKS LESS ALL DEPOSITS =        $0.00\r\n"))
      << report;
}

TEST_F(WholeCents, CategorySubtotalsInTheReportAndTheTotalsFile) {
  givenRegister(kBalanced + kUneven, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  f.run(lbkindsProgram(), "\rHOUSE\rHOUSE\rBCD");
  // The whole file is compared, so the blanks around each number count. The balanced category must
  // be a plain 0, not a tiny remainder in exponent form.
  EXPECT_EQ(f.temp.readFile('B', "HOUSE.CTD"),
            " 3 \r\n 0 \r\n 4 \r\n 82232.55 \r\n72\r\n73\r\n1-01-26 \r\n12-31-26\r\nX\r\n");
  const std::string report = f.temp.readFile('C', "HOUSE.CAT");
  EXPECT_NE(report.find("SUBTOTAL FOR NAME3:         $0.00\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("SUBTOTAL FOR NAME4:    $82,232.55\r\n"), std::string::npos) << report;
  // In cents, checks are 30 + 8329507 = 8329537 and deposits 10 + 20 + 106252 = 106282, which
  // leaves 8223255.
  EXPECT_TRUE(endsWith(report,
                       "   TOTAL OF ALL CHECKS =       $83,295.37\r\n"
                       "   TOTAL OF ALL DEPOSITS =(*****$1,062.82)\r\n"
                       " \r\n"
                       "              *** TOTAL OF ALL CHECKS LESS ALL DEPOSITS =  $82,232.55\r\n"))
      << report;
}

TEST_F(WholeCents, AnAmountBeyondWholeCentsIsTheOverflowError) {
  // The ordinary check comes first so that a line is written before the failure. 1E14 dollars
  // would be 1E16 cents.
  givenRegister(registerRecord(1101, "26-01-05", "CHECK", 12.5, 3) + registerRecord(1102, "26-01-05", "VAST", 1e14, 3),
                "1\r\n2\r\n3\r\n");
  f.run(lbserialProgram(), "\rHOUSE\rBHOUSE\rC");
  EXPECT_TRUE(said("*** ERROR NUMBER  6  AT LINE NUMBER:  630  ***"));
  EXPECT_FALSE(said("---REPORT PREPARED---"));
  // The error breaks the report off but leaves the file behind, with the first record's line in
  // it.
  EXPECT_NE(f.temp.readFile('C', "HOUSE.NBR").find("$12.50"), std::string::npos);
}

}  // namespace
}  // namespace lb::test
