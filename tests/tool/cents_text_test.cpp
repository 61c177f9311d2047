// Amounts to the cent, rounded as the reports' pictures round them.
#include "shared/tool/cents_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "shared/data/mbf.h"
#include "shared/number/number_text.h"

namespace lb::tool {
namespace {

TEST(CentsText, RoundsAsThePicturesDo) {
  const std::pair<long double, const char*> cases[] = {
      {12.5L, "12.50"},
      {-100, "-100.00"},
      {0, "0.00"},
      {-0.0L, "0.00"},
      {-0.004L, "0.00"},
      {1.005L, "1.01"},
      {-1.005L, "-1.01"},
      {0.07L, "0.07"},
      {1234567.891L, "1234567.89"},
      {999999.995L, "1000000.00"},
      {1e20L, "100000000000000000000.00"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(centsText(amount), text) << static_cast<double>(amount);
}

// The amount's text comes from the cents the reports count of it; held here to the plain
// rounding rule on register amounts of every size: whole cents, halves of a cent, and
// the values of random stored bytes.
TEST(CentsText, IsThePlainRoundingRuleOnEveryStoredAmount) {
  const auto plain = [](long double amount) {
    const RoundedDecimal r = roundDecimal(amount, 2);
    const bool zero = r.integer.empty() && r.fraction == "00";
    return std::string(r.negative && !zero ? "-" : "") + (r.integer.empty() ? "0" : r.integer) + "." + r.fraction;
  };
  std::mt19937_64 random(20260101);
  for (int i = 0; i < 200000; ++i) {
    const auto cents = static_cast<std::int64_t>(random() % 100'000'000'000'000ULL) - 50'000'000'000'000LL;
    MbfBytes bytes{};
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    bytes[7] = static_cast<std::uint8_t>(0x60 + random() % 0x50);  // magnitudes from about 1e-10 to 3e14
    for (const long double amount :
         {static_cast<long double>(cents) / 100, (static_cast<long double>(cents) + 0.5L) / 100,
          decodeMbf(encodeMbf(static_cast<long double>(cents) / 1000)), decodeMbf(bytes)}) {
      ASSERT_EQ(centsText(amount), plain(amount)) << static_cast<double>(amount);
    }
  }
}

}  // namespace
}  // namespace lb::tool
