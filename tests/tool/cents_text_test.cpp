// Amounts to the cent, rounded as the reports' pictures round them.
#include "shared/tool/cents_text.h"

#include <gtest/gtest.h>

#include <utility>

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

}  // namespace
}  // namespace lb::tool
