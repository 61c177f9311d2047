// The integer fast path of the 16-digit decimal form agrees with the general conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "shared/number/number_text.h"
#include "support/reference_rounding.h"

namespace lb {
namespace {

// The plain number text built from the standard library's correctly rounded conversion.
std::string referencePlainText(long double value) {
  const auto [digits, point] = referenceDigits(std::fabs(value));
  std::string integer = point > 0 ? digits.substr(0, static_cast<std::size_t>(std::min(point, 16))) : "";
  if (point > 16) integer += std::string(static_cast<std::size_t>(point - 16), '0');
  std::string fraction = point >= 16  ? ""
                         : point >= 0 ? digits.substr(static_cast<std::size_t>(point))
                                      : std::string(static_cast<std::size_t>(-point), '0') + digits;
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string out = value < 0 ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += "." + fraction;
  return out.empty() || out == "-" ? "0" : out;
}

TEST(NumberTextExact, AgreesWithTheGeneralConversion) {
  std::mt19937_64 random(20261220);
  std::uniform_real_distribution<double> wide(-30, 16);
  for (int i = 0; i < 200000; ++i) {
    long double value;
    switch (i % 4) {
      case 0:  // cents, as amounts are stored
        value = static_cast<long double>(static_cast<std::int64_t>(random() % 100000000)) / 100;
        break;
      case 1:  // values with all 64 mantissa bits in use
        value = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -static_cast<int>(random() % 70));
        break;
      case 2: value = std::pow(10.0L, static_cast<long double>(wide(random))); break;
      default:  // exact halves and near-ties at the 17th digit
        value = static_cast<long double>(random() % 100000000000000000ULL) / 2;
        break;
    }
    if (i % 8 == 7) value = -value;
    ASSERT_EQ(plainNumberText(value), referencePlainText(value)) << static_cast<double>(value);
  }
}

}  // namespace
}  // namespace lb
