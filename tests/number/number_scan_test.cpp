// The number scanner: how much of a text is the number, its value and its range, in both forms.
#include "shared/number/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/case_names.h"

namespace lb {
namespace {

struct ScanCase {
  const char* text;
  NumberForm form;
  std::size_t length;
  long double value;
};

constexpr NumberForm kWith = NumberForm::WithExponent;
constexpr NumberForm kWithout = NumberForm::WithoutExponent;

class ScanNumberTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanNumberTest, TakesTheNumberAtTheStart) {
  const ScanCase& c = GetParam();
  const ScannedNumber<long double> number = scanNumber<long double>(c.text, c.form);
  EXPECT_EQ(number.length, c.length);
  EXPECT_EQ(number.value, c.value);
  EXPECT_EQ(number.range, NumberRange::InRange);
  // Read as a double, the same number takes the same characters.
  EXPECT_EQ(scanNumber<double>(c.text, c.form).length, c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanNumberTest,
    testing::Values(ScanCase{"  12.50  ", kWithout, 7, 12.5L}, ScanCase{"-.5X", kWithout, 3, -0.5L},
                    ScanCase{"+7.", kWithout, 3, 7}, ScanCase{"1.2.3", kWithout, 3, 1.2L},
                    ScanCase{"1E3", kWithout, 1, 1}, ScanCase{"1E3", kWith, 3, 1000},
                    ScanCase{"2d-2 ", kWith, 4, 0.02L}, ScanCase{"3E", kWith, 2, 3}, ScanCase{"3E+X", kWith, 3, 3},
                    ScanCase{"1E+-2", kWith, 3, 1}, ScanCase{"E5", kWith, 0, 0}, ScanCase{" . ", kWith, 0, 0},
                    ScanCase{"- 5", kWith, 0, 0}, ScanCase{"", kWith, 0, 0},
                    // More digits than a whole number holds exactly: the nearest value still.
                    ScanCase{"0.1000000000000000000000001", kWithout, 27, 0.1L},
                    ScanCase{"123456789012345678901234567890", kWithout, 30, 1.2345678901234567890123456789e29L}),
    [](const auto& info) { return ::lb::test::caseName(info.index, info.param.text); });

TEST(ScanNumber, OutOfRangeIsTooLargeOrTooSmallByTheFirstDigitsPower) {
  struct Case {
    std::string text;
    NumberRange range;
  };
  const std::string tiny = "0." + std::string(5000, '0') + "1";
  for (const Case& c : {Case{"1E400", NumberRange::TooLarge}, Case{"-2D309", NumberRange::TooLarge},
                        Case{"1E-400", NumberRange::TooSmall}, Case{"-1E-400", NumberRange::TooSmall},
                        Case{"1" + std::string(400, '0'), NumberRange::TooLarge}, Case{tiny, NumberRange::TooSmall},
                        // A tiny number with a positive exponent is still tiny.
                        Case{tiny + "E10", NumberRange::TooSmall}}) {
    const ScannedNumber<double> number = scanNumber<double>(c.text, NumberForm::WithExponent);
    EXPECT_EQ(number.range, c.range) << c.text;
    EXPECT_EQ(number.length, c.text.size()) << c.text;
    const double expected = c.range == NumberRange::TooLarge ? std::numeric_limits<double>::max() : 0.0;
    EXPECT_EQ(std::fabs(number.value), expected) << c.text;
    EXPECT_EQ(std::signbit(number.value), c.text[0] == '-') << c.text;
  }
  // A long double holds what a double does not.
  EXPECT_EQ(scanNumber<long double>("1E400", NumberForm::WithExponent).range, NumberRange::InRange);
  EXPECT_EQ(scanNumber<long double>("1E400", NumberForm::WithExponent).value, 1e400L);
  EXPECT_EQ(scanNumber<long double>("-1E5000", NumberForm::WithExponent).value,
            -std::numeric_limits<long double>::max());
}

}  // namespace
}  // namespace lb
