// LBCHRON's beginning balance question: its lines, the plain numbers it takes, its refusals.
#include "reports/by_date/beginning_balance.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

TEST(BeginningBalance, AsksBelowWhatTheScreenHolds) {
  FakeConsoleDevice device("1000\r");
  Console console(device);
  // This line takes row 1, so the question has to start below it: a blank row 2, text on rows 3
  // and 4, a blank row 5, the prompt on row 6.
  console.lineAt(15, "I Will Save Your Report As C:HOUSE.DTE");
  EXPECT_DOUBLE_EQ(askBeginningBalance(console), 1000);
  EXPECT_EQ(device.row(1), std::string(14, ' ') + "I Will Save Your Report As C:HOUSE.DTE");
  EXPECT_EQ(device.row(2), "");
  EXPECT_EQ(device.row(3), std::string(14, ' ') + "BALANCE In Your Account As Of");
  EXPECT_EQ(device.row(4), std::string(14, ' ') + "The Beginning Of This Report?");
  EXPECT_EQ(device.row(5), "");
  EXPECT_EQ(device.row(6), "    ? 1000");
  EXPECT_EQ(device.row(7), "");
}

// The answer is held without its Enter; the test adds the "\r".
struct Balance {
  const char* typed;
  double value;
};
// GoogleTest finds this by argument-dependent lookup and shows the typed text when a case fails,
// not the struct's bytes.
void PrintTo(const Balance& b, std::ostream* os) { *os << ::testing::PrintToString(b.typed); }

class TakenBalance : public ::testing::TestWithParam<Balance> {};

TEST_P(TakenBalance, IsTheNumberTyped) {
  FakeConsoleDevice device(std::string(GetParam().typed) + "\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(askBeginningBalance(console), GetParam().value);
  // With nothing on the screen beforehand the prompt falls on row 5, so a refusal would show here.
  EXPECT_EQ(device.row(6), "");  // no refusal
}

// Enter alone counts as 0; spaces around the number, a sign, and a point with no digits on one
// side are accepted.
INSTANTIATE_TEST_SUITE_P(Answers, TakenBalance,
                         ::testing::Values(Balance{"", 0}, Balance{"1000", 1000}, Balance{"  -12.5", -12.5},
                                           Balance{"+.75 ", 0.75}, Balance{"1234.56", 1234.56}, Balance{"7.", 7}),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param.typed); });

class RefusedBalance : public ::testing::TestWithParam<const char*> {};

// Money as people write it on paper, an exponent, two numbers: each is refused and the
// prompt comes again on the next line.
TEST_P(RefusedBalance, IsRedoneFromStart) {
  // The second answer, 25, is there for the repeated prompt to read.
  FakeConsoleDevice device(std::string(GetParam()) + "\r" + "25\r");
  Console console(device);
  EXPECT_DOUBLE_EQ(askBeginningBalance(console), 25);
  EXPECT_EQ(device.row(5), "    ? " + std::string(GetParam()));
  EXPECT_EQ(device.row(6), "?Redo from start");
  // Only the prompt is repeated, not the question's text.
  EXPECT_EQ(device.row(7), "    ? 25");
}

// "12 34" and "12X" begin with a good number, so reading just the leading digits would wrongly
// give 12.
INSTANTIATE_TEST_SUITE_P(Answers, RefusedBalance,
                         ::testing::Values("1,000", "$1000", "1E3", "2D2", "12 34", "12X", "-"),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param); });

}  // namespace
}  // namespace lb
