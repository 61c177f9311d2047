// LBSUMS shows a check's amount on the screen as the field of its amount part, taken
// from the line: held against the screen's own picture filled for the same amount.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "reports/by_amount/amount_pictures.h"

namespace lb::amount_report {
namespace {

void expectSameAsScreenPicture(long double amount) {
  const std::string part = formatPicture(kAmountPart.check, amount);
  EXPECT_EQ(screenAmountOfCheck(part), formatPicture(kScreenAmount, amount)) << static_cast<double>(amount);
}

TEST(AmountScreen, ACheckShowsItsAmountPartsField) {
  // Zero, the half cents, the field's limits, the "%" forms and the exponential ones.
  const std::vector<long double> edges = {
      0.0L, -0.0L, 0.004L, 0.005L, 0.015L, 0.5L, 1.005L, 2.675L, 12.5L, 999.995L, 1000,
      99999.99L, 99999.995L, 100000, 999999.99L, 1000000, 9999999.99L, 12345678.9L, 1e9L,
      1e12L, 1234567890123.0L, 1e15L, 1e16L, 1e20L, 1e100L, 1e-10L, 3.0L / 7.0L};
  for (const long double amount : edges) expectSameAsScreenPicture(amount);

  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<long long> cents(0, 10'000'000'000LL);
  std::uniform_real_distribution<double> anyAmount(0, 2e7);
  for (int i = 0; i < 20000; ++i) {
    expectSameAsScreenPicture(static_cast<long double>(cents(random)) / 100);
    expectSameAsScreenPicture(anyAmount(random));
    // A register's amounts are stored as doubles: cents that are not exact in binary.
    expectSameAsScreenPicture(static_cast<long double>(static_cast<double>(cents(random) % 100'000'000) / 100));
  }
}

}  // namespace
}  // namespace lb::amount_report
