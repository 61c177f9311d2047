// Whole cents written as plain text to the cent.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shared/picture/cents.h"

namespace lb {
namespace {

// Checks that whole cents become dollars, a point and two digits: -5 gives "-0.05", with the sign
// kept although the dollars are zero.
TEST(CentsText, DollarsPointTwoDigitsAndTheSign) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1250, "12.50"},
      {-10000, "-100.00"},
      {0, "0.00"},
      {-5, "-0.05"},
      {7, "0.07"},
      {kCentsLimit - 1, "99999999999999.99"},
      {-(kCentsLimit - 1), "-99999999999999.99"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(centsText(Cents{count}), text) << count;
  // Text already in the string must stay in front of the amount.
  std::string out = "$";
  appendCentsText(out, Cents{123456});
  EXPECT_EQ(out, "$1234.56");
}

}  // namespace
}  // namespace lb
