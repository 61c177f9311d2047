// The values the pictures fill from one whole number of their places (scaledWhole)
// and the cents counted of each amount (centsShown) agree with the reference rounding,
// and every picture of the reports, fast path or
// not, agrees with the pictures built by the written rule: over a table of edges
// (ties at every place, the neighbours of each rounding boundary, the largest and
// smallest values of each field, negative zero, values that are not finite) and a
// generated stream of the values registers and totals hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "shared/number/decimal_digits.h"
#include "shared/number/number_text.h"
#include "shared/picture/cents.h"
#include "shared/picture/format_picture.h"
#include "shared/picture/picture_number.h"
#include "support/picture_text.h"
#include "support/reference_picture.h"
#include "support/reference_rounding.h"

namespace lb {
namespace {

// Every numeric picture of the reports and the chart.
const char* const kReportNumberPictures[] = {
    "No:######,.# ; ",
    "No:######,.# ;",
    " $$#####,.##",
    " $$#####,.## ",
    "  $$#####,.## ; ",
    "$$#####,.##",
    " $$######,.##",
    " $$#######,.##",
    "(**$####,.##)",
    " (**$####,.##); ",
    "(**$#####,.##)",
    "(**$######,.##)",
    "       --- BEGINNING BALANCE IS:$$######,.##  ---",
    "   TOTAL OF ALL CHECKS =   $$######,.##",
    "   TOTAL OF ALL CHECKS =    $$######,.##",
    "   TOTAL OF ALL CHECKS =    $$#######,.##",
    "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
    "   TOTAL OF ALL DEPOSITS = (**$#####,.##)",
    "   TOTAL OF ALL DEPOSITS =(**$#######,.##)",
    " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##",
    " TOTAL OF ALL CHECKS LESS ALL DEPOSITS =$$######,.##",
    "   TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##",
    "######",
};

// Pictures beyond the reports' that reach the other corners of the field: no point,
// a point without decimals, more decimals than 16 digits hold, asterisks without a
// dollar sign.
const char* const kOtherNumberPictures[] = {"#.#",
                                            ".##",
                                            "**#,###",
                                            "$$#",
                                            "##,##.#####",
                                            "#,#,#.",
                                            "##.###############",
                                            "$$.##",
                                            "#",
                                            "#.########################"};

// A value as a register stores it: the nearest number of 56 significant bits.
long double withRegisterPrecision(long double value) {
  if (value == 0 || !std::isfinite(value)) return value;
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent);
  return std::ldexp(std::nearbyint(std::ldexp(fraction, 56)), exponent - 56);
}

long double below(long double v) { return std::nextafter(v, -std::numeric_limits<long double>::infinity()); }
long double above(long double v) { return std::nextafter(v, std::numeric_limits<long double>::infinity()); }

// The edges, each with its neighbours and its negative.
std::vector<long double> edgeValues() {
  std::vector<long double> edges = {0.0L,
                                    0.5L,
                                    0.125L,
                                    0.005L,
                                    0.015L,
                                    0.995L,
                                    1.005L,
                                    1.115L,
                                    2.675L,
                                    99999.995L,
                                    999999.995L,
                                    9999999.995L,
                                    1e15L,
                                    1e15L - 1,
                                    1125899906842624.0L,
                                    1125899906842623.5L,
                                    999999999999999.9L,
                                    4126.50L,
                                    11.03L,
                                    1e-30L,
                                    1e30L,
                                    std::numeric_limits<long double>::denorm_min(),
                                    std::numeric_limits<long double>::min(),
                                    std::numeric_limits<long double>::max()};
  // A tie at every place of numbers of several sizes, and the rounding boundaries
  // of every field: k x 10^-d for the largest and smallest values shown, a half of
  // the last place below them, 10^k itself.
  for (const long double base : {0.0L, 1.0L, 12.0L, 123456.0L, 999999.0L, 9999999.0L}) {
    for (int place = 1; place <= 17; ++place) edges.push_back(base + 5 * std::pow(10.0L, -place));
  }
  for (int digits = 0; digits <= 14; ++digits) {
    const long double power = std::pow(10.0L, digits);
    for (int decimals = 0; decimals <= 3; ++decimals) {
      const long double unit = std::pow(10.0L, -decimals);
      edges.push_back(power - unit);
      edges.push_back(power - unit / 2);
      edges.push_back(unit);
      edges.push_back(unit / 2);
    }
    edges.push_back(power);
  }
  std::vector<long double> values;
  for (const long double edge : edges) {
    for (const long double v : {edge, below(edge), above(edge), withRegisterPrecision(edge)}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  values.push_back(std::numeric_limits<long double>::quiet_NaN());
  values.push_back(std::numeric_limits<long double>::infinity());
  values.push_back(-std::numeric_limits<long double>::infinity());
  return values;
}

// A generated stream of the values registers, running balances and totals hold.
std::vector<long double> streamValues(std::uint64_t seed, int count) {
  std::mt19937_64 random(seed);
  std::vector<long double> values;
  long double balance = 0;
  for (int i = 0; i < count; ++i) {
    long double value = 0;
    switch (i % 7) {
      case 0:  // an amount in cents, as a register stores it
        value = withRegisterPrecision(static_cast<long double>(random() % 100000000) / 100);
        break;
      case 1:  // an amount in cents as an 8-byte double
        value = static_cast<double>(static_cast<long double>(random() % 10000000000ULL) / 100);
        break;
      case 2:  // a check number
        value = static_cast<long double>(random() % 1000000);
        break;
      case 3:  // a running balance: amounts added one by one
        balance +=
            (random() % 2 == 0 ? 1 : -1) * withRegisterPrecision(static_cast<long double>(random() % 500000) / 100);
        value = balance;
        break;
      case 4:  // all 64 mantissa bits in use, from below 0.5 to beyond 2^50
        value = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -static_cast<int>(random() % 72));
        break;
      case 5:  // just below and above a half at some place
        value =
            (static_cast<long double>(random() % 10000000) + 0.5L) / std::pow(10.0L, static_cast<int>(random() % 8)) +
            (random() % 2 == 0 ? 1 : -1) * std::pow(10.0L, -9 - static_cast<int>(random() % 8));
        break;
      default:  // any size
        value = std::pow(10.0L, static_cast<long double>(random() % 3400) / 100 - 17);
    }
    values.push_back(random() % 4 == 0 ? -value : value);
  }
  return values;
}

std::string digitsOf(const RoundedDecimal& r) { return r.integer + "." + r.fraction; }

TEST(ScaledWhole, AgreesWithTheReferenceRounding) {
  std::vector<long double> values = edgeValues();
  const std::vector<long double> stream = streamValues(20261220, 60000);
  values.insert(values.end(), stream.begin(), stream.end());
  for (const long double value : values) {
    for (int decimals = 0; decimals <= 24; ++decimals) {
      digits::ScaledWhole scaled;
      if (!digits::scaledWhole(value, decimals, scaled)) continue;
      const RoundedDecimal want = referenceRound(value, decimals);
      const auto places = static_cast<std::size_t>(decimals);
      std::string got = std::to_string(scaled.scaled);
      if (got.size() < places + 1) got.insert(0, places + 1 - got.size(), '0');
      got.insert(got.size() - places, ".");
      if (got.starts_with("0.")) got.erase(0, 1);
      ASSERT_EQ(got, digitsOf(want)) << static_cast<double>(value) << " at " << decimals;
      ASSERT_EQ(scaled.negative, want.negative) << static_cast<double>(value) << " at " << decimals;
    }
  }
}

// The fast path is the one the common values take: cents at two places and check
// numbers at one, of the sizes the pictures show, and any value of up to 15 digits
// that is not within a 16-digit step of a half; a tie at the place asked for and a
// value that is not finite are left to the general rule.
TEST(ScaledWhole, TakesAmountsAndCheckNumbersAndLeavesTiesAndNonFiniteValues) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // An amount below 10^8 as a register holds it (56 bits) and as an 8-byte double.
    const std::uint64_t cents = 50 + random() % 9999999950ULL;
    for (const long double amount : {withRegisterPrecision(static_cast<long double>(cents) / 100),
                                     static_cast<long double>(static_cast<double>(cents) / 100)}) {
      digits::ScaledWhole scaled;
      ASSERT_TRUE(digits::scaledWhole(-amount, 2, scaled)) << cents;
      ASSERT_EQ(scaled.scaled, cents);
      ASSERT_TRUE(scaled.negative);
    }
    // A balance of many amounts lies anywhere between two cents.
    const long double balance =
        static_cast<long double>(cents) / 100 + static_cast<long double>(random() % 4000 + 500) / 1e6L;
    digits::ScaledWhole scaled;
    ASSERT_TRUE(digits::scaledWhole(balance, 2, scaled)) << static_cast<double>(balance);
    ASSERT_EQ(scaled.scaled, cents);
    const std::uint64_t number = 1 + random() % 99999999999ULL;
    ASSERT_TRUE(digits::scaledWhole(static_cast<long double>(number), 1, scaled)) << number;
    ASSERT_EQ(scaled.scaled, number * 10);
  }
  digits::ScaledWhole scaled;
  EXPECT_TRUE(digits::scaledWhole(-0.0L, 2, scaled));
  EXPECT_FALSE(scaled.negative);
  EXPECT_EQ(scaled.scaled, 0U);
  for (const long double tie : {0.5L, 2.5L, 0.125L, 1234.5L}) {
    EXPECT_FALSE(digits::scaledWhole(tie, tie == 0.125L ? 2 : 0, scaled)) << static_cast<double>(tie);
  }
  for (const long double other : {std::numeric_limits<long double>::quiet_NaN(),
                                  std::numeric_limits<long double>::infinity(), 0.25L, 1e16L, 1125899906842624.0L}) {
    EXPECT_FALSE(digits::scaledWhole(other, 2, scaled)) << static_cast<double>(other);
  }
}

// The edges and `count` values of the stream from `seed`.
std::vector<long double> edgesAndStream(std::uint64_t seed, int count) {
  std::vector<long double> values = edgeValues();
  const std::vector<long double> stream = streamValues(seed, count);
  values.insert(values.end(), stream.begin(), stream.end());
  return values;
}

// The reports' numeric pictures and the others.
std::vector<std::string> numberPictures() {
  std::vector<std::string> pictures(std::begin(kReportNumberPictures), std::end(kReportNumberPictures));
  pictures.insert(pictures.end(), std::begin(kOtherNumberPictures), std::end(kOtherNumberPictures));
  return pictures;
}

// The cents of the reference rounding's two places, with the sign; nothing from
// kCentsLimit on.
std::optional<std::int64_t> referenceCents(long double value) {
  const RoundedDecimal rounded = referenceRound(value, 2);
  std::int64_t count = 0;
  for (const char digit : rounded.integer + rounded.fraction) {
    count = count * 10 + (digit - '0');
    if (count >= kCentsLimit) return std::nullopt;
  }
  return rounded.negative ? -count : count;
}

TEST(CentsShown, CountsTheCentsTheReferenceRoundingShows) {
  std::vector<long double> values = edgesAndStream(1235, 60000);
  // The last amounts counted and the first that are not: 10^16 cents and its neighbours.
  for (const long double edge : {1e14L, 1e14L - 0.01L, 1e14L - 0.005L, 99999999999999.994L, 1e13L - 0.005L}) {
    for (const long double v : {edge, below(edge), above(edge)}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  for (const long double value : values) {
    if (!std::isfinite(value)) continue;  // no register or total holds one
    const std::optional<Cents> got = centsShown(value);
    const std::optional<std::int64_t> want = referenceCents(value);
    ASSERT_EQ(got.has_value(), want.has_value()) << static_cast<double>(value);
    if (got) {
      ASSERT_EQ(got->count, *want) << static_cast<double>(value);
    }
  }
}

TEST(PictureFastPath, EveryPictureAgreesWithTheRuleOverEdgesAndAStream) {
  const std::vector<long double> values = edgesAndStream(4126, 8000);
  std::vector<std::string> pictures = numberPictures();
  pictures.push_back(std::string(70, '-') + "$$#,.##" + std::string(70, '='));
  for (const std::string& text : pictures) {
    const Picture picture(text);
    for (const long double value : values) {
      ASSERT_EQ(pictureText(picture, value), referencePicture(text, value))
          << '"' << text << "\" with " << static_cast<double>(value);
    }
  }
}

// A number whose rounding is worked out before the picture (an amount at two places, a
// whole check number, a total in cents) fills every picture as its value does.
TEST(PictureFastPath, NumbersRoundedBeforehandAgreeWithTheRule) {
  const std::vector<long double> values = edgesAndStream(5301, 4000);
  const std::vector<std::string> pictures = numberPictures();
  std::mt19937_64 random(53);
  std::vector<PictureNumber> numbers;
  for (const long double value : values) {
    for (const int places : {0, 1, 2, 3}) numbers.push_back(PictureNumber::rounded(value, places));
    numbers.push_back(PictureNumber::rounded(value, 2).magnitude());
  }
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t whole = i < 20 ? digits::kPowersOfTen[15] - 1 - static_cast<std::uint64_t>(i)
                                       : 1 + random() % (i % 2 == 0 ? 100000 : digits::kPowersOfTen[15] - 1);
    numbers.push_back(PictureNumber::whole(whole));
    const auto count = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(kCentsLimit));
    numbers.push_back(PictureNumber::cents(Cents{i % 3 == 0 ? -count : count}));
  }
  numbers.push_back(PictureNumber::cents(Cents{kCentsLimit - 1}));
  numbers.push_back(PictureNumber::cents(Cents{-(kCentsLimit - 1)}));
  for (const std::string& text : pictures) {
    const Picture picture(text);
    for (const PictureNumber& number : numbers) {
      std::string got;
      formatPicture(got, picture, number);
      ASSERT_EQ(got, referencePicture(text, number.value))
          << '"' << text << "\" with " << static_cast<double>(number.value) << " at " << number.places;
    }
  }
}

TEST(PictureFastPath, StringFieldsAgreeWithTheRule) {
  const char* const pictures[] = {"\\      \\",
                                  "\\      \\ -",
                                  "\\      \\ - ",
                                  "\\      \\ ;",
                                  "\\                       \\",
                                  " \\                       \\",
                                  " \\                        \\",
                                  " - \\                       \\",
                                  " ; \\                       \\- ",
                                  "\\\\",
                                  "a\\b \\  \\",
                                  "no field"};
  const std::string texts[] = {"",
                               "X",
                               "12-31-26",
                               "12-31-261",
                               "ACME TOOL & DIE",
                               std::string(25, 'Q'),
                               std::string(26, 'R'),
                               std::string(40, 'S'),
                               "\\ \\"};
  for (const std::string picture : pictures) {
    for (const std::string& text : texts) {
      ASSERT_EQ(pictureText(picture, text), referenceStringPicture(picture, text))
          << '"' << picture << "\" with \"" << text << '"';
    }
  }
}

}  // namespace
}  // namespace lb
