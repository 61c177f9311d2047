// The whole-number paths of the number text agree with the general conversion: the
// rounding done on the 16 digits as one integer, the digits of whole numbers, and
// the leading number read as an integer divided by a power of ten.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "shared/number/number_scan.h"
#include "shared/number/number_text.h"
#include "support/reference_rounding.h"

namespace lb {
namespace {

// The plain text from the reference rounding at enough places to keep 16 digits.
std::string referencePlain(long double value) {
  RoundedDecimal all = referenceRound(value, 40);
  all.fraction.erase(all.fraction.find_last_not_of('0') + 1);
  if (all.integer.empty() && all.fraction.empty()) return "0";
  return (all.negative ? "-" : "") + all.integer + (all.fraction.empty() ? "" : "." + all.fraction);
}

long double sampleValue(std::mt19937_64& random, int i) {
  switch (i % 6) {
    case 0:  // cents, as amounts are stored
      return static_cast<long double>(random() % 10000000000ULL) / 100;
    case 1:  // all 64 mantissa bits in use, 0.5 up to beyond 10^15
      return std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -static_cast<int>(random() % 64));
    case 2:  // just below and above a half at some place
      return (static_cast<long double>(random() % 1000000) + 0.5L) / std::pow(10.0L, static_cast<int>(random() % 6)) +
             (random() % 2 == 0 ? 1e-12L : -1e-12L);
    case 3:  // whole numbers of 1 to 16 digits
      return static_cast<long double>(random() %
                                      static_cast<std::uint64_t>(std::pow(10.0L, 1 + static_cast<int>(random() % 16))));
    case 4:  // nines that carry into a new digit
      return std::pow(10.0L, static_cast<int>(random() % 15)) - std::pow(10.0L, -static_cast<int>(random() % 18));
    default: return std::pow(10.0L, static_cast<long double>(random() % 3200) / 100 - 16);
  }
}

TEST(NumberTextWhole, RoundingAgreesWithTheGeneralRounding) {
  std::mt19937_64 random(7001);
  for (int i = 0; i < 100000; ++i) {
    long double value = sampleValue(random, i);
    if (i % 5 == 4) value = -value;
    const int decimals = static_cast<int>(random() % 19);
    const RoundedDecimal got = roundDecimal(value, decimals);
    const RoundedDecimal want = referenceRound(value, decimals);
    ASSERT_EQ(got.negative, want.negative) << static_cast<double>(value) << " at " << decimals;
    ASSERT_EQ(got.integer, want.integer) << static_cast<double>(value) << " at " << decimals;
    ASSERT_EQ(got.fraction, want.fraction) << static_cast<double>(value) << " at " << decimals;
  }
}

TEST(NumberTextWhole, PlainTextAgreesWithTheGeneralConversion) {
  std::mt19937_64 random(7002);
  for (int i = 0; i < 100000; ++i) {
    long double value = sampleValue(random, i);
    if (i % 3 == 2) value = -value;
    ASSERT_EQ(plainNumberText(value), referencePlain(value)) << static_cast<double>(value);
    ASSERT_EQ(numberItem(value), (value < 0 ? "-" : " ") + referencePlain(std::fabs(value)) + " ");
  }
  for (long double edge : {1.0L, 9.0L, 10.0L, 999999999999999.0L, 1e15L, 1e15L + 1, 1e16L, 0.5L}) {
    EXPECT_EQ(plainNumberText(edge), referencePlain(edge)) << static_cast<double>(edge);
  }
}

// leadingNumber as the standard conversion reads the same number text.
long double referenceLeadingNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  std::string number;
  if (text[at] == '+' || text[at] == '-') {
    if (text[at] == '-') number += '-';
    ++at;
  }
  bool anyDigit = false;
  for (bool point = false; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else {
      break;
    }
    number += c;
  }
  long double value = 0;
  if (anyDigit) std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return value;
}

TEST(NumberTextWhole, LeadingNumberAgreesWithTheStandardConversion) {
  std::mt19937_64 random(7003);
  const std::string alphabet = "0123456789012345678901234567890123456789..  -+x";
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    const auto length = random() % 28;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
    const long double got = leadingNumber(text);
    const long double want = referenceLeadingNumber(text);
    ASSERT_TRUE(got == want && std::signbit(got) == std::signbit(want)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace lb
