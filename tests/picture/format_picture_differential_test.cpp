// Pictures filled in place, from digits rounded in place, agree with the pictures
// built from roundDecimal's strings by the rules of format_picture.h; and the digits
// rounded in place agree with roundDecimal itself.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "shared/number/number_text.h"
#include "shared/picture/format_picture.h"
#include "support/picture_text.h"
#include "support/reference_picture.h"

namespace lb {
namespace {

// Compares the picture formatting with slower references over one shared list of values: 19 chosen
// edges and 3000 generated ones. Numeric and string pictures are checked against the reference
// pictures, digits rounded in place against roundDecimal, and wholeMagnitude against its condition
// written out in floating point. The generator is local and its seed fixed, so each test that
// calls sampleValues gets the same list and a failure can be repeated. The generated values take
// turns between cents, whole numbers and powers of ten, about one in four of them negative.
std::vector<long double> sampleValues() {
  std::vector<long double> values = {0,
                                     -0.0L,
                                     0.5L,
                                     0.005L,
                                     0.004999L,
                                     1,
                                     -1,
                                     9.995L,
                                     999999.995L,
                                     1e15L,
                                     1e15L - 1,
                                     1e16L,
                                     123456789012345678.0L,
                                     1e-20L,
                                     1e30L,
                                     -1234567890,
                                     4126.50L,
                                     11.03L,
                                     -0.001L};
  std::mt19937_64 random(20261220);
  // Exponents, not values, are spread evenly, so 0.00000001 to 10^18 is covered with as many small
  // magnitudes as large ones.
  std::uniform_real_distribution<double> exponent(-8, 18);
  for (int i = 0; i < 3000; ++i) {
    const long double sign = random() % 4 == 0 ? -1 : 1;
    switch (i % 3) {
      case 0:  // cents, as amounts are
        // Up to 999999.99, the largest amount that several of the pictures below hold without "%".
        values.push_back(sign * static_cast<long double>(random() % 100000000) / 100.0L);
        break;
      case 1:  // whole numbers, as check numbers are
        // Up to ten digits, enough to overflow "######" by four positions, where the full number
        // is still printed.
        values.push_back(sign * static_cast<long double>(random() % 10000000000ULL));
        break;
      default: values.push_back(sign * std::pow(10.0L, static_cast<long double>(exponent(random))));
    }
  }
  return values;
}

TEST(FormatPictureDifferential, NumericPicturesFollowTheRules) {
  // Besides report pictures there are fields without decimals, without integer positions, with
  // scattered commas, and with 16 and 17 decimals, as many as or more than the significant digits
  // a value keeps.
  const std::vector<std::string> pictures = {" $$#####,.##",
                                             "(**$####,.##)",
                                             "No:######,.# ; ",
                                             "   TOTAL OF ALL CHECKS =   $$######,.##",
                                             "######",
                                             "#.#",
                                             ".##",
                                             "**#,###",
                                             "$$#",
                                             "##,##.#####",
                                             "x#y",
                                             "#,#,#.",
                                             "no field",
                                             "##.################",
                                             "$$##,######.#################"};
  for (const long double value : sampleValues()) {
    for (const std::string& picture : pictures) {
      const std::string expected = referencePicture(picture, value);
      ASSERT_EQ(pictureText(picture, value), expected) << picture << " with " << static_cast<double>(value);
    }
  }
}

TEST(FormatPictureDifferential, StringPicturesAppendWhatTheyFormat) {
  // The last picture puts 200 literal characters before a field four wide, so the text starts far
  // into the result.
  const std::vector<std::string> pictures = {
      " ; \\                       \\- ", "\\      \\ -", "\\\\", "no field", "a\\ \\b",
      std::string(200, '-') + "\\  \\"};
  const std::vector<std::string> texts = {"", "X", "ACME TOOL & DIE", std::string(40, 'Q'), "12-31-26"};
  for (const std::string& picture : pictures) {
    for (const std::string& text : texts) {
      EXPECT_EQ(pictureText(picture, text), referenceStringPicture(picture, text));
    }
  }
  // Written-out results, so that an error shared with the reference would still show. The field is
  // eight wide, two backslashes and six blanks, and the date fills it exactly.
  EXPECT_EQ(pictureText("\\      \\ -", "12-31-26"), "12-31-26 -");
  EXPECT_EQ(pictureText("a\\ \\b", "LONG"), "aLONb");  // three wide: the backslashes and one blank
  // An empty text still fills the field, here with three blanks.
  EXPECT_EQ(pictureText("a\\ \\b", ""), "a   b");
}

TEST(FormatPictureDifferential, DigitsRoundedInPlaceAgreeWithRoundDecimal) {
  for (const long double value : sampleValues()) {
    for (int decimals = -1; decimals <= 18; ++decimals) {
      RoundedDigits digits;
      // roundDecimalDigits returns false when it does not take a value or a number of decimals,
      // and digits is then not read. The range from -1 to 18 includes such requests on purpose.
      if (!roundDecimalDigits(value, decimals, digits)) continue;
      const RoundedDecimal rounded = roundDecimal(value, decimals);
      ASSERT_EQ(digits.negative, rounded.negative) << static_cast<double>(value);
      // The digits are taken by pointer and length; nothing here relies on a terminating zero.
      ASSERT_EQ(std::string(digits.integer, static_cast<std::size_t>(digits.integerLength)), rounded.integer)
          << static_cast<double>(value) << " at " << decimals;
      ASSERT_EQ(std::string(digits.fraction, static_cast<std::size_t>(digits.fractionLength)), rounded.fraction)
          << static_cast<double>(value) << " at " << decimals;
    }
  }
}

TEST(FormatPictureDifferential, WholeMagnitudesAreThoseTheConversionFinds) {
  std::vector<long double> values = sampleValues();
  // Values at both ends of the accepted range: 999999999999999 is the last one in, 1e15 the first
  // one out, and the neighbours of 1 differ from it by the smallest step. Infinity and NaN must be
  // refused.
  const std::vector<long double> edges = {0.999999L,
                                          1.0L,
                                          999999999999999.0L,
                                          1e15L,
                                          562949953421312.0L,
                                          562949953421313.5L,
                                          std::nextafter(1.0L, 2.0L),
                                          std::nextafter(1.0L, 0.0L),
                                          HUGE_VALL,
                                          std::nanl("")};
  for (const long double v : edges) {
    values.push_back(v);
    // The result is a magnitude, so a negative value must give the same answer as its positive
    // twin.
    values.push_back(-v);
  }
  for (const long double value : values) {
    const long double magnitude = std::fabs(value);
    // NaN fails the first comparison and infinity the second, so neither reaches the floor test as
    // a whole number.
    const bool expected = magnitude >= 1 && magnitude < 1e15L && std::floor(magnitude) == magnitude;
    std::uint64_t whole = 0;
    ASSERT_EQ(wholeMagnitude(value, whole), expected) << static_cast<double>(value);
    // whole is compared only after an accepted value; what it holds after a refusal is not part of
    // the check.
    if (expected) {
      ASSERT_EQ(static_cast<long double>(whole), magnitude);
    }
  }
}

}  // namespace
}  // namespace lb
