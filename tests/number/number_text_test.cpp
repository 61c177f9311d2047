// Rounding as a decimal number, the plain number form and numbers printed as items.
#include "shared/number/number_text.h"
#include "shared/number/number_scan.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace lb {
namespace {

// Checks rounding to a number of decimals, the two printed forms of a number, and the reading of a
// number at the start of a text. Each of the three has a case struct, an empty parameterized
// fixture, one test body and a table of cases, so a new case is one more row. Rounding and
// printing share the rule that a value is first taken to 16 significant digits, which is why the
// expected texts are exact decimals although the values are binary.
struct RoundCase {
  // Many rows are double literals widened to long double, so they carry the error of the double:
  // 0.1 + 0.2 arrives slightly above 0.3.
  long double value;
  int decimals;
  // The sign of the value before rounding: -0.001 at two decimals gives "00" and is still
  // negative.
  bool negative;
  // Empty below 1, not "0"; a caller that wants a zero before the point adds it.
  const char* integer;
  // Exactly as many digits as decimals, zeros included: 7 at three decimals gives "000".
  const char* fraction;
};

class RoundDecimalTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundDecimalTest, RoundsTheSixteenDigitFormHalfAwayFromZero) {
  const RoundCase& c = GetParam();
  const RoundedDecimal r = roundDecimal(c.value, c.decimals);
  EXPECT_EQ(r.negative, c.negative);
  EXPECT_EQ(r.integer, c.integer);
  EXPECT_EQ(r.fraction, c.fraction);
}

// A carry can lengthen the integer: 999999.995 at two decimals becomes "1000000" and "00".
// 123456789012345678 keeps 1234567890123457 after rounding at the 16th digit, then two zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundDecimalTest,
    testing::Values(
        // 1.005 is stored a little below 1.005; its 16-digit form is exactly 1.005.
        RoundCase{1.005, 2, false, "1", "01"}, RoundCase{2.5, 0, false, "3", ""}, RoundCase{-2.5, 0, true, "3", ""},
        RoundCase{2.4999, 0, false, "2", ""}, RoundCase{999999.995, 2, false, "1000000", "00"},
        RoundCase{0.125, 2, false, "", "13"}, RoundCase{0.5, 0, false, "1", ""}, RoundCase{0.49, 0, false, "", ""},
        RoundCase{0.005, 2, false, "", "01"}, RoundCase{0.0049, 2, false, "", "00"},
        RoundCase{0.0001, 2, false, "", "00"}, RoundCase{-0.001, 2, true, "", "00"}, RoundCase{0, 2, false, "", "00"},
        RoundCase{1234.5, 1, false, "1234", "5"}, RoundCase{7, 3, false, "7", "000"},
        // Digits past the 16th are zeros, whatever the binary value holds.
        RoundCase{1e20L, 2, false, "100000000000000000000", "00"},
        RoundCase{123456789012345678.0L, 0, false, "123456789012345700", ""},
        // 0.1 + 0.2 is 0.30000000000000004 in binary: 16 digits make it 0.3.
        RoundCase{0.1 + 0.2, 17, false, "", "30000000000000000"}),
    [](const auto& info) { return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value)); });

struct TextCase {
  long double value;
  const char* plain;
  // The plain text with a place for the sign in front, a blank or "-", and one blank behind: 312
  // gives " 312 " and -2.5 gives "-2.5 ".
  const char* item;
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, PrintsAsNumbersAreNormallyPrinted) {
  const TextCase& c = GetParam();
  EXPECT_EQ(plainNumberText(c.value), c.plain);
  EXPECT_EQ(numberItem(c.value), c.item);
}

// Zero prints as "0" with either sign, and a fraction has no zero before its point. 2/3 shows the
// rounding at the 16th digit, which ends in 7. Small and large values stay in plain digits,
// without an exponent.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTest,
                         testing::Values(TextCase{312, "312", " 312 "}, TextCase{62, "62", " 62 "},
                                         TextCase{0.5, ".5", " .5 "}, TextCase{-2.5, "-2.5", "-2.5 "},
                                         TextCase{0, "0", " 0 "}, TextCase{-0.0, "0", " 0 "},
                                         TextCase{100, "100", " 100 "}, TextCase{12.50, "12.5", " 12.5 "},
                                         TextCase{0.00001, ".00001", " .00001 "},
                                         TextCase{1.0L / 3, ".3333333333333333", " .3333333333333333 "},
                                         TextCase{2.0L / 3, ".6666666666666667", " .6666666666666667 "},
                                         TextCase{1e20L, "100000000000000000000", " 100000000000000000000 "},
                                         TextCase{-1234567.125, "-1234567.125", "-1234567.125 "}),
                         [](const auto& info) {
                           return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value));
                         });

struct LeadingCase {
  const char* text;
  long double value;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) { EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value); }

// Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2,
// compared as the nearest long double and not the nearest double. Without a digit the result is 0,
// and a blank after the sign ends the number: "- 5" gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberTest,
                         testing::Values(LeadingCase{" 7", 7}, LeadingCase{" 7        ", 7}, LeadingCase{"12AB", 12},
                                         LeadingCase{".5", 0.5}, LeadingCase{"-3.5x", -3.5}, LeadingCase{"+2", 2},
                                         LeadingCase{"1.2.3", 1.2L}, LeadingCase{"0012", 12}, LeadingCase{"", 0},
                                         LeadingCase{"   ", 0}, LeadingCase{"B:HOUSE", 0}, LeadingCase{".", 0},
                                         LeadingCase{"-", 0}, LeadingCase{"- 5", 0}),
                         [](const auto& info) { return ::lb::test::caseName(info.index, info.param.text); });

}  // namespace
}  // namespace lb
