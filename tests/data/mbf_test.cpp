// MBF doubles and 16-bit integers against bytes worked out by hand, at the extremes too.
#include "shared/data/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "shared/number/number_text.h"
#include "support/case_names.h"

namespace lb {
namespace {

// Exponent byte 255 stands for 2^(255 - 129) = 2^126, and 55 set fraction bits after the implied 1
// make 2 - 2^-55. That takes 56 significant bits, so long double must be wider than a 53-bit
// double, which would round it to 2.
const long double kLargest = std::ldexp(2.0L - std::ldexp(1.0L, -55), 126);
// Exponent byte 1 with no fraction bits: 2^(1 - 129). Exponent byte 0 is taken by zero, so nothing
// smaller can be stored.
const long double kSmallest = std::ldexp(1.0L, -128);

// The bytes run from the lowest fraction byte to the exponent. Byte 6 holds the sign in its top
// bit and the highest seven fraction bits below it. For A0 82 the sign is set, the fraction is
// 32/128 = 0.25 and the exponent is 130 - 129 = 1, giving -1.25 x 2 = -2.5.
struct MbfCase {
  MbfBytes bytes;
  long double value;
};

// GoogleTest finds this by argument-dependent lookup and prints the value instead of raw bytes.
// The cast to double drops low bits, so neighbouring values can look alike in a message.
void PrintTo(const MbfCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }

class DecodeMbfTest : public testing::TestWithParam<MbfCase> {};

// Compared without tolerance, because every MBF value fits the long double exactly.
TEST_P(DecodeMbfTest, GivesTheExactValue) { EXPECT_EQ(decodeMbf(GetParam().bytes), GetParam().value); }

// 312 shows the arithmetic: 0x89 gives 137 - 129 = 8, 0x1C gives 28/128 = 0.21875, and 1.21875 x
// 256 = 312. The index goes into the test names because zero occurs twice and GoogleTest needs
// unique names.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeMbfTest,
    testing::Values(MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L}, MbfCase{{0, 0, 0, 0, 0, 0, 0xA0, 0x82}, -2.5L},
                    MbfCase{{0, 0, 0, 0, 0, 0, 0x80, 0x81}, -1.0L}, MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x80}, 0.5L},
                    MbfCase{{0, 0, 0, 0, 0, 0, 0x48, 0x87}, 100.0L}, MbfCase{{0, 0, 0, 0, 0, 0, 0x1C, 0x89}, 312.0L},
                    // The lowest fraction bit is byte 0's bit 0.
                    MbfCase{{0x01, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L + std::ldexp(1.0L, -55)},
                    // Exponent 0 is zero, whatever the other bytes hold.
                    MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, 0.0L},
                    MbfCase{{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x7F, 0x00}, 0.0L},
                    MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x01}, kSmallest},
                    MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, kLargest},
                    MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -kLargest}),
    [](const auto& info) { return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value)); });

// Encoding has its own suite and cases because many of its inputs are rounded or clamped and would
// not decode back to themselves.
class EncodeMbfTest : public testing::TestWithParam<MbfCase> {};

TEST_P(EncodeMbfTest, GivesTheNearestMbf) { EXPECT_EQ(encodeMbf(GetParam().value), GetParam().bytes); }

// One fraction bit is 2^-55 at 1.0, so 1 + 2^-56 is a tie that falls to fraction 0 and 1 + 3 x
// 2^-56 a tie that rises to 2. Adding 2^-62 breaks the first tie upwards, to 1. A negative value
// too small to store loses its sign, infinity is clamped like 1e39, and NaN becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeMbfTest,
    testing::Values(
        MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L}, MbfCase{{0, 0, 0, 0, 0, 0, 0xA0, 0x82}, -2.5L},
        MbfCase{{0, 0, 0, 0, 0, 0, 0x1C, 0x89}, 312.0L},
        // 0.1 = 1.6 x 2^-4: the fraction 1001 1001 ... rounds up in its last bits.
        MbfCase{{0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x4C, 0x7D}, 0.1L}, MbfCase{{0, 0, 0, 0, 0, 0, 0, 0}, 0.0L},
        MbfCase{{0, 0, 0, 0, 0, 0, 0, 0}, -0.0L},
        // Half of the last fraction bit goes to the even neighbour.
        MbfCase{{0x00, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L + std::ldexp(1.0L, -56)},
        MbfCase{{0x02, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L + 3 * std::ldexp(1.0L, -56)},
        MbfCase{{0x01, 0, 0, 0, 0, 0, 0x00, 0x81}, 1.0L + std::ldexp(1.0L, -56) + std::ldexp(1.0L, -62)},
        // Rounding up out of the fraction raises the exponent.
        MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x82}, 2.0L - std::ldexp(1.0L, -57)},
        // The smallest magnitude, what rounds up to it, and what lies below it.
        MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x01}, kSmallest},
        MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x01}, kSmallest*(1.0L - std::ldexp(1.0L, -60))},
        MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x00}, kSmallest / 2}, MbfCase{{0, 0, 0, 0, 0, 0, 0x00, 0x00}, -kSmallest / 2},
        // The largest magnitude, and what lies beyond it, clamped with its sign.
        MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, kLargest},
        MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, std::ldexp(2.0L - std::ldexp(1.0L, -56), 126)},
        MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, 1e39L},
        MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1e39L},
        MbfCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, std::numeric_limits<long double>::infinity()},
        MbfCase{{0, 0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<long double>::quiet_NaN()}),
    [](const auto& info) { return ::lb::test::caseName(info.index, ::lb::test::numberName(info.param.value)); });

TEST(MbfRoundTrip, AnyStoredValueEncodesBackToItsBytes) {
  // No pattern has exponent byte 0: such bytes all decode to zero, so their other bits could not
  // come back.
  const MbfBytes patterns[] = {
      {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
      {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x81}, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x9A},
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xFF},
  };
  for (const MbfBytes& bytes : patterns) EXPECT_EQ(encodeMbf(decodeMbf(bytes)), bytes);
}

TEST(MbfRoundTrip, CentsValuesReadBackAsTheSameCents) {
  auto check = [](long cents) {
    // Most cents have no exact binary fraction, so the stored value is only close, and rounding to
    // two places must recover it.
    const long double stored = decodeMbf(encodeMbf(static_cast<long double>(cents) / 100));
    std::string digits = std::to_string(std::labs(cents));
    // Padding to three digits leaves something before the two fraction digits: 1 becomes 001,
    // split into 0 and 01.
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    const RoundedDecimal r = roundDecimal(stored, 2);
    std::string integer = digits.substr(0, digits.size() - 2);
    // roundDecimal gives an empty integer part below 1. If all digits are zeros, find_first_not_of
    // returns npos and erase clears the string.
    integer.erase(0, integer.find_first_not_of('0'));
    EXPECT_EQ(r.integer, integer) << cents;
    EXPECT_EQ(r.fraction, digits.substr(digits.size() - 2)) << cents;
    EXPECT_EQ(r.negative, cents < 0) << cents;
  };
  // The bounds need a 64-bit long. The step is no multiple of 10, so the last digits vary across
  // the roughly two thousand values.
  for (long cents = -10000000000; cents <= 10000000000; cents += 9999991) check(cents);
  for (long cents : {1L, -1L, 10L, 1234L, 99999999L, -99999999L, 999999999999L}) check(cents);
}

TEST(MbfRoundTrip, StoredCentsPrintAsTheirDecimalText) {
  // Plain text has no zero before the point, and the error of the stored 0.1 must not show as
  // extra digits.
  EXPECT_EQ(plainNumberText(decodeMbf(encodeMbf(0.1L))), ".1");
  EXPECT_EQ(plainNumberText(decodeMbf(encodeMbf(12.34L))), "12.34");
  EXPECT_EQ(plainNumberText(decodeMbf(encodeMbf(-999999.99L))), "-999999.99");
}

TEST(Int16, IsLittleEndianTwosComplement) {
  struct Case {
    std::int16_t value;
    std::uint8_t low, high;
  };
  for (const Case& c : {Case{0, 0x00, 0x00}, Case{1, 0x01, 0x00}, Case{75, 0x4B, 0x00}, Case{0x1234, 0x34, 0x12},
                        Case{-1, 0xFF, 0xFF}, Case{32767, 0xFF, 0x7F}, Case{-32768, 0x00, 0x80}}) {
    const std::uint8_t stored[2] = {c.low, c.high};
    EXPECT_EQ(decodeInt16(stored), c.value);
    // No case contains the byte AA, so a byte that encodeInt16 failed to write would show.
    std::uint8_t written[2] = {0xAA, 0xAA};
    encodeInt16(c.value, written);
    EXPECT_EQ(written[0], c.low);
    EXPECT_EQ(written[1], c.high);
  }
}

}  // namespace
}  // namespace lb
