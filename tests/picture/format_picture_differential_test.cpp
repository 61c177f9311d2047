// Pictures filled in place, from digits rounded in place, agree with the pictures
// built from roundDecimal's strings by the rules of format_picture.h; and the digits
// rounded in place agree with roundDecimal itself.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "shared/picture/format_picture.h"
#include "shared/picture/number_text.h"

namespace lb {
namespace {

// The numeric picture by the rules, from roundDecimal.
std::string referencePicture(const std::string& picture, long double value) {
  std::size_t begin = 0;
  int marker = -1;
  bool dollar = false;
  bool asterisks = false;
  for (; begin < picture.size(); ++begin) {
    const std::string rest = picture.substr(begin);
    if (rest.rfind("**$", 0) == 0) {
      marker = 3, dollar = asterisks = true;
    } else if (rest.rfind("**", 0) == 0) {
      marker = 2, asterisks = true;
    } else if (rest.rfind("$$", 0) == 0) {
      marker = 2, dollar = true;
    } else if (rest.rfind("#", 0) == 0 || rest.rfind(".#", 0) == 0) {
      marker = 0;
    }
    if (marker >= 0) break;
  }
  if (marker < 0) return picture;
  int leading = marker;
  int decimals = 0;
  bool commas = false;
  bool point = false;
  std::size_t end = begin + static_cast<std::size_t>(marker);
  for (; end < picture.size() && (picture[end] == '#' || picture[end] == ','); ++end, ++leading) {
    commas = commas || picture[end] == ',';
  }
  if (end < picture.size() && picture[end] == '.') {
    point = true;
    for (++end; end < picture.size() && picture[end] == '#'; ++end) ++decimals;
  }
  const RoundedDecimal rounded = roundDecimal(value, decimals);
  std::string integer;
  for (std::size_t i = 0; i < rounded.integer.size(); ++i) {
    if (commas && i > 0 && (rounded.integer.size() - i) % 3 == 0) integer += ',';
    integer += rounded.integer[i];
  }
  const int needed = static_cast<int>(integer.size()) + (dollar ? 1 : 0) + (rounded.negative ? 1 : 0);
  std::string field;
  if (needed - leading > 4) {
    std::string digits = rounded.integer + rounded.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    std::string form = "0E+00";
    if (first != std::string::npos) {
      const long exponent = static_cast<long>(rounded.integer.size()) - 1 - static_cast<long>(first);
      digits = digits.substr(first);
      digits.erase(digits.find_last_not_of('0') + 1);
      std::string e = std::to_string(std::labs(exponent));
      if (e.size() < 2) e = "0" + e;
      form = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E" +
             (exponent < 0 ? "-" : "+") + e;
    }
    field = std::string("%") + (rounded.negative ? "-" : "") + (dollar ? "$" : "") + form;
  } else {
    int fill = needed <= leading ? leading - needed : 0;
    const bool zeroShown = needed <= leading && rounded.integer.empty() && fill > 0;
    if (zeroShown) --fill;
    field = std::string(static_cast<std::size_t>(fill), asterisks ? '*' : ' ');
    if (needed > leading) field += '%';
    if (rounded.negative) field += '-';
    if (dollar) field += '$';
    field += zeroShown ? "0" : integer;
    if (point) field += "." + rounded.fraction;
  }
  return picture.substr(0, begin) + field + picture.substr(end);
}

std::vector<long double> sampleValues() {
  std::vector<long double> values = {0, -0.0L, 0.5L, 0.005L, 0.004999L, 1, -1, 9.995L, 999999.995L,
                                     1e15L, 1e15L - 1, 1e16L, 123456789012345678.0L, 1e-20L, 1e30L,
                                     -1234567890, 4126.50L, 11.03L, -0.001L};
  std::mt19937_64 random(20261220);
  std::uniform_real_distribution<double> exponent(-8, 18);
  for (int i = 0; i < 3000; ++i) {
    const long double sign = random() % 4 == 0 ? -1 : 1;
    switch (i % 3) {
      case 0:  // cents, as amounts are
        values.push_back(sign * static_cast<long double>(random() % 100000000) / 100.0L);
        break;
      case 1:  // whole numbers, as check numbers are
        values.push_back(sign * static_cast<long double>(random() % 10000000000ULL));
        break;
      default:
        values.push_back(sign * std::pow(10.0L, static_cast<long double>(exponent(random))));
    }
  }
  return values;
}

TEST(FormatPictureDifferential, NumericPicturesFollowTheRules) {
  const std::vector<std::string> pictures = {
      " $$#####,.##", "(**$####,.##)", "No:######,.# ; ", "   TOTAL OF ALL CHECKS =   $$######,.##",
      "######", "#.#", ".##", "**#,###", "$$#", "##,##.#####", "x#y", "#,#,#.", "no field", "##.################",
      "$$##,######.#################"};
  for (const long double value : sampleValues()) {
    for (const std::string& picture : pictures) {
      const std::string expected = referencePicture(picture, value);
      ASSERT_EQ(formatPicture(picture, value), expected) << picture << " with " << static_cast<double>(value);
      std::string appended = "line so far";
      appendPicture(appended, picture, value);
      ASSERT_EQ(appended, "line so far" + expected);
    }
  }
}

TEST(FormatPictureDifferential, StringPicturesAppendWhatTheyFormat) {
  const std::vector<std::string> pictures = {" ; \\                       \\- ", "\\      \\ -", "\\\\",
                                             "no field", "a\\ \\b", std::string(200, '-') + "\\  \\"};
  const std::vector<std::string> texts = {"", "X", "ACME TOOL & DIE", std::string(40, 'Q'), "12-31-26"};
  for (const std::string& picture : pictures) {
    for (const std::string& text : texts) {
      std::string appended = "so far";
      appendPicture(appended, picture, text);
      EXPECT_EQ(appended, "so far" + formatPicture(picture, text));
    }
  }
  EXPECT_EQ(formatPicture("\\      \\ -", "12-31-26"), "12-31-26 -");
  EXPECT_EQ(formatPicture("a\\ \\b", "LONG"), "aLONb");  // three wide: the backslashes and one blank
  EXPECT_EQ(formatPicture("a\\ \\b", ""), "a   b");
}

TEST(FormatPictureDifferential, DigitsRoundedInPlaceAgreeWithRoundDecimal) {
  for (const long double value : sampleValues()) {
    for (int decimals = -1; decimals <= 18; ++decimals) {
      RoundedDigits digits;
      if (!roundDecimalDigits(value, decimals, digits)) continue;
      const RoundedDecimal rounded = roundDecimal(value, decimals);
      ASSERT_EQ(digits.negative, rounded.negative) << static_cast<double>(value);
      ASSERT_EQ(std::string(digits.integer, static_cast<std::size_t>(digits.integerLength)), rounded.integer)
          << static_cast<double>(value) << " at " << decimals;
      ASSERT_EQ(std::string(digits.fraction, static_cast<std::size_t>(digits.fractionLength)), rounded.fraction)
          << static_cast<double>(value) << " at " << decimals;
    }
  }
}

TEST(FormatPictureDifferential, WholeMagnitudesAreThoseTheConversionFinds) {
  std::vector<long double> values = sampleValues();
  const std::vector<long double> edges = {0.999999L, 1.0L, 999999999999999.0L, 1e15L, 562949953421312.0L,
                                          562949953421313.5L, std::nextafter(1.0L, 2.0L), std::nextafter(1.0L, 0.0L),
                                          HUGE_VALL, std::nanl("")};
  for (const long double v : edges) {
    values.push_back(v);
    values.push_back(-v);
  }
  for (const long double value : values) {
    const long double magnitude = std::fabs(value);
    const bool expected = magnitude >= 1 && magnitude < 1e15L && std::floor(magnitude) == magnitude;
    std::uint64_t whole = 0;
    ASSERT_EQ(wholeMagnitude(value, whole), expected) << static_cast<double>(value);
    if (expected) {
      ASSERT_EQ(static_cast<long double>(whole), magnitude);
    }
  }
}

}  // namespace
}  // namespace lb
