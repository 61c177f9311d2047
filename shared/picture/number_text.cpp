// The decimal form of a value: 16 significant digits, rounded as a decimal number.
#include "shared/picture/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace lb {
namespace {

constexpr int kSignificantDigits = 16;

// A magnitude as 16 significant digits and the place of the point: the value is
// 0.<digits> times 10 to the power `pointPosition`. Zero has no digits. The digits
// live in a fixed buffer: printed numbers pass through here, and a heap string for
// each would cost more than the conversion itself.
struct SignificantDigits {
  char digits[kSignificantDigits] = {};
  bool zero = true;
  int pointPosition = 0;
};

// The magnitude times 10^decimals rounded to a whole number, as text: `pad` zeros,
// `length` digits, then `zeros` zeros. Long runs of zeros are only counted.
struct ScaledDigits {
  char digits[kSignificantDigits + 1] = {};  // one more for a carry into a new digit
  int length = 0;
  int zeros = 0;
  int pad = 0;

  int size() const { return pad + length + zeros; }
  int digitsBegin() const { return pad; }
  int digitsEnd() const { return pad + length; }
};

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

// The long double's significand and power of two: magnitude = mantissa x 2^(exponent - 64).
struct BinaryParts {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

// The x87 extended format: 64-bit significand (its top bit stored) in bytes 0 to 7,
// sign and 15-bit biased exponent in bytes 8 and 9.
constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64 &&
                                     std::numeric_limits<long double>::max_exponent == 16384 &&
                                     std::endian::native == std::endian::little;
constexpr int kExtendedExponentBias = 16382;  // the exponent of frexp, for [0.5, 1)

// The parts of |value|.
BinaryParts binaryParts(const long double& value) {
  BinaryParts parts;
  if constexpr (kExtendedLongDouble) {
    // Read from the stored bits: frexp and ldexp are library calls, and this runs
    // for every number a report prints. The bits are those of the value where it
    // lies, its sign left out here: taking the magnitude first would store a new
    // value only to read it back at once, which costs more than all the rest.
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::memcpy(&parts.mantissa, bytes, sizeof parts.mantissa);
    parts.exponent = ((bytes[8] | (bytes[9] << 8)) & 0x7FFF) - kExtendedExponentBias;
  } else {
    const long double fraction = std::frexp(std::fabs(value), &parts.exponent);  // [0.5, 1)
    parts.mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  }
  return parts;
}

// wholeMagnitude on the value where it lies. Its bits are read in place: a long
// double passed by value is stored anew for the call, and reading its bits at once
// would wait for that store to finish, which costs more than all the rest.
inline bool wholeMagnitudeOf(const long double& value, std::uint64_t& whole) {
  if constexpr (kExtendedLongDouble) {
    // From the stored bits, without converting to an integer and back: magnitude =
    // mantissa x 2^(exponent - 64), whole when no mantissa bit lies below the point.
    // From 1 (exponent 1) up to 10^15 (below 2^50); an unnormal encoding (top
    // mantissa bit clear) is left to the conversion below.
    const BinaryParts parts = binaryParts(value);
    if (parts.exponent < 1 || parts.exponent > 50) return false;
    if ((parts.mantissa >> 63) != 0) {
      if ((parts.mantissa << parts.exponent) != 0) return false;
      whole = parts.mantissa >> (64 - parts.exponent);
      return whole < kPowersOfTen[15];
    }
  }
  const long double magnitude = std::fabs(value);
  if (!(magnitude >= 1 && magnitude < 1e15L)) return false;
  whole = static_cast<std::uint64_t>(magnitude);
  return static_cast<long double>(whole) == magnitude;
}

}  // namespace

bool wholeMagnitude(long double value, std::uint64_t& whole) { return wholeMagnitudeOf(value, whole); }

namespace {

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the `count` last decimal digits of `value`, leading zeros included.
void writeDigits(char* out, std::uint64_t value, int count) {
  int i = count;
  for (; i >= 2; i -= 2) {
    std::memcpy(out + i - 2, kDigitPairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
  if (i == 1) out[0] = static_cast<char>('0' + value % 10);
}

// The number of decimal digits of `value` (below 10^19); 0 has none. The bit length
// times log10(2) (1233 / 4096) is the count or one less, which the table of powers
// decides.
int decimalDigitCount(std::uint64_t value) {
  if (value == 0) return 0;
  const int estimate = (std::bit_width(value) * 1233) >> 12;  // 0 to 19
  return estimate + (value >= kPowersOfTen[estimate] ? 1 : 0);
}

// Writes the decimal digits of `value` (below 10^19), without leading zeros; 0 gives
// no digits. The count comes from the table of powers, then the digits in pairs.
char* writeWhole(char* out, std::uint64_t value) {
  const int count = decimalDigitCount(value);
  writeDigits(out, value, count);
  return out + count;
}

// 16 significant digits as one whole number from 10^15 to 10^16 - 1: the value is
// 0.<the digits of `all`> times 10 to the power `pointPosition`.
struct WholeDigits {
  std::uint64_t all = 0;
  int pointPosition = 0;
};

// The same 16 digits as the general conversion, for magnitudes from 0.5 up to
// 10^15, computed exactly on the long double's 64-bit mantissa with integer
// arithmetic: reports format tens of thousands of amounts, and this is most of them.
// `value` may be negative: its magnitude is converted.
bool exactDigits(const long double& value, WholeDigits& out) {
  const long double magnitude = std::fabs(value);
  if (!(magnitude >= 0.5L && magnitude < 1e15L)) return false;
  const BinaryParts parts = binaryParts(value);
  const int fractionBits = 64 - parts.exponent;  // 15 to 64
  const Wide whole = Wide{parts.mantissa};
  const std::uint64_t integer =
      fractionBits >= 64 ? 0 : static_cast<std::uint64_t>(whole >> fractionBits);
  const Wide mask = (Wide{1} << fractionBits) - 1;
  const Wide rest = whole & mask;
  int integerDigits = 0;
  integerDigits = decimalDigitCount(integer);
  const int places = kSignificantDigits - integerDigits;  // 1 to 16
  const Wide scaled = rest * kPowersOfTen[places];
  std::uint64_t decimals = static_cast<std::uint64_t>(scaled >> fractionBits);
  const Wide remainder = scaled & mask;
  const Wide half = Wide{1} << (fractionBits - 1);
  // Ties to even, as the general conversion rounds.
  if (remainder > half || (remainder == half && (decimals & 1) != 0)) ++decimals;
  // 10^16 comes of a carry into a new digit, which moves the point one place right.
  const std::uint64_t all = integer * kPowersOfTen[places] + decimals;
  const bool carried = all == kPowersOfTen[kSignificantDigits];
  out.all = carried ? all / 10 : all;
  out.pointPosition = integerDigits + (carried ? 1 : 0);
  return true;
}

SignificantDigits significantDigits(long double magnitude) {
  if (!std::isfinite(magnitude) || magnitude == 0) return {};
  SignificantDigits out;
  if (WholeDigits exact; exactDigits(magnitude, exact)) {
    writeDigits(out.digits, exact.all, kSignificantDigits);
    out.zero = false;
    out.pointPosition = exact.pointPosition;
    return out;
  }
  // d.ddddddddddddddde[+-]x...: one digit, a point, 15 digits, the exponent.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const char* e = std::find(buffer, result.ptr, 'e');
  int count = 0;
  for (const char* p = buffer; p != e && count < kSignificantDigits; ++p) {
    if (*p >= '0' && *p <= '9') out.digits[count++] = *p;
  }
  const char* exponentText = e + 1;
  const bool negativeExponent = exponentText != result.ptr && *exponentText == '-';
  if (exponentText != result.ptr && (*exponentText == '-' || *exponentText == '+')) ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, result.ptr, exponent);
  out.zero = false;
  out.pointPosition = (negativeExponent ? -exponent : exponent) + 1;
  return out;
}

// Adds one to the digits; all nines become a one followed by zeros.
void incrementDigits(ScaledDigits& scaled) {
  for (int i = scaled.length - 1; i >= 0; --i) {
    if (scaled.digits[i] != '9') {
      ++scaled.digits[i];
      return;
    }
    scaled.digits[i] = '0';
  }
  std::memmove(scaled.digits + 1, scaled.digits, static_cast<std::size_t>(scaled.length));
  scaled.digits[0] = '1';
  ++scaled.length;
}

ScaledDigits singleDigit(char digit) {
  ScaledDigits out;
  out.digits[0] = digit;
  out.length = 1;
  return out;
}

// The digits of the magnitude times 10^decimals, rounded half away from zero.
ScaledDigits scaledDigits(const SignificantDigits& value, int decimals) {
  if (value.zero) return singleDigit('0');
  const int keep = value.pointPosition + decimals;
  if (keep <= 0) return singleDigit((keep == 0 && value.digits[0] >= '5') ? '1' : '0');
  ScaledDigits out;
  out.length = std::min(keep, kSignificantDigits);
  std::memcpy(out.digits, value.digits, static_cast<std::size_t>(out.length));
  if (keep >= kSignificantDigits) {
    out.zeros = keep - kSignificantDigits;
  } else if (value.digits[keep] >= '5') {
    incrementDigits(out);
  }
  return out;
}

// Appends characters [from, to) of the scaled digits' text.
void appendPart(std::string& out, const ScaledDigits& scaled, int from, int to) {
  const int zerosBefore = std::min(to, scaled.digitsBegin()) - from;
  if (zerosBefore > 0) {
    out.append(static_cast<std::size_t>(zerosBefore), '0');
    from += zerosBefore;
  }
  const int digitCount = std::min(to, scaled.digitsEnd()) - from;
  if (digitCount > 0) {
    out.append(scaled.digits + (from - scaled.digitsBegin()), static_cast<std::size_t>(digitCount));
    from += digitCount;
  }
  if (to > from) out.append(static_cast<std::size_t>(to - from), '0');
}

// The text's first character that is not a zero, or its size when there is none.
int firstNonZero(const ScaledDigits& scaled) {
  for (int i = 0; i < scaled.length; ++i) {
    if (scaled.digits[i] != '0') return scaled.digitsBegin() + i;
  }
  return scaled.size();
}

// One past the text's last character that is not a zero, or 0 when there is none.
int endOfNonZero(const ScaledDigits& scaled) {
  for (int i = scaled.length - 1; i >= 0; --i) {
    if (scaled.digits[i] != '0') return scaled.digitsBegin() + i + 1;
  }
  return 0;
}

// Zeros in front so that the text has at least one digit before `decimals` places.
void padForPlaces(ScaledDigits& scaled, int decimals) {
  scaled.pad = std::max(decimals + 1 - (scaled.length + scaled.zeros), 0);
}

RoundedDecimal splitScaled(ScaledDigits scaled, int decimals, bool negative) {
  padForPlaces(scaled, decimals);
  const int point = scaled.size() - decimals;
  RoundedDecimal out;
  out.negative = negative;
  appendPart(out.fraction, scaled, point, scaled.size());
  appendPart(out.integer, scaled, std::min(firstNonZero(scaled), point), point);
  return out;
}

// A whole magnitude from 1 up to 10^15 is its own 16-digit form, so its plain text
// is its digits: check numbers and counts are printed this way on every line.
// Writes "-" for a negative value and the digits; null when the value is not such.
char* writeWholeNumber(char* out, long double value) {
  std::uint64_t whole = 0;
  if (!wholeMagnitudeOf(value, whole)) return nullptr;
  if (value < 0) *out++ = '-';
  return writeWhole(out, whole);
}

bool appendWholeNumber(std::string& out, long double value) {
  char buffer[kSignificantDigits + 1];
  const char* const end = writeWholeNumber(buffer, value);
  if (end == nullptr) return false;
  out.append(buffer, static_cast<std::size_t>(end - buffer));
  return true;
}

// plainNumberText of the value, appended.
void appendPlainText(std::string& out, long double value) {
  if (appendWholeNumber(out, value)) return;
  const SignificantDigits digits = significantDigits(std::fabs(value));
  if (digits.zero) {
    out += '0';
    return;
  }
  // Enough places to keep all 16 digits, so nothing is rounded away here.
  const int decimals = std::max(kSignificantDigits - digits.pointPosition, 0);
  ScaledDigits scaled = scaledDigits(digits, decimals);
  padForPlaces(scaled, decimals);
  const int point = scaled.size() - decimals;
  if (value < 0) out += '-';
  appendPart(out, scaled, std::min(firstNonZero(scaled), point), point);
  const int fractionEnd = endOfNonZero(scaled);
  if (fractionEnd > point) {
    out += '.';
    appendPart(out, scaled, point, fractionEnd);
  }
}

// The digits of a decimal number read so far as one whole number and the count of
// its fraction digits: "12.50" is 1250 with 2.
struct DecimalMantissa {
  // Every whole number of this many digits, and 10 to this power, is an exact long
  // double (18 with the 64-bit significand).
  static constexpr int kExactDigits = std::min(std::numeric_limits<long double>::digits10, 19);
  std::uint64_t mantissa = 0;
  int digits = 0;
  int fractionDigits = 0;

  void addDigit(char c, bool afterPoint) {
    if (digits < kExactDigits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    ++digits;
    if (afterPoint) ++fractionDigits;
  }
  bool fitsExactly() const { return digits <= kExactDigits; }
  // The mantissa and 10^fractionDigits are both exact long doubles, so their one
  // correctly rounded quotient is the nearest long double to the decimal number: the
  // value the general conversion gives, without building a text for it and parsing
  // it again, for the short numbers that records and answers hold.
  long double value(bool negative) const {
    const long double magnitude = static_cast<long double>(mantissa) /
                                  static_cast<long double>(kPowersOfTen[fractionDigits]);
    return negative ? -magnitude : magnitude;
  }
};

// Digits with an optional point, of any length, through the standard conversion.
long double generalDecimal(std::string_view digits, bool negative) {
  std::string number = negative ? "-" : "";
  number += digits;
  long double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return value;
}

// A value rounded to its places, as the whole numbers its integer part and its
// fraction digits make.
struct WholeRounding {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

// roundDecimal done on the 16 digits as one whole number, for the magnitudes of the
// exact conversion when 1 to 16 of the digits are kept: the places of amounts and
// check numbers. Rounding at the first digit dropped is the general rule.
// `value` may be negative: its magnitude is rounded.
bool roundWholeDigits(const long double& value, int decimals, WholeRounding& out) {
  WholeDigits exact;
  if (!exactDigits(value, exact)) return false;
  const int keep = exact.pointPosition + decimals;  // decimals <= keep, as pointPosition >= 0
  if (keep < 1 || keep > kSignificantDigits) return false;
  const int dropped = kSignificantDigits - keep;
  std::uint64_t scaled = exact.all;
  if (dropped > 0) {
    // The kept digits and the first dropped one, from one division.
    const std::uint64_t withFirstDropped = exact.all / kPowersOfTen[dropped - 1];
    scaled = withFirstDropped / 10 + (withFirstDropped % 10 >= 5 ? 1 : 0);
  }
  out.integer = scaled / kPowersOfTen[decimals];
  out.fraction = scaled % kPowersOfTen[decimals];
  return true;
}

// The rounded value's texts; an integer part of 0 has no digits.
RoundedDecimal roundedText(bool negative, const WholeRounding& whole, int decimals) {
  char integer[kSignificantDigits + 1];
  char* const integerEnd = writeWhole(integer, whole.integer);
  char fraction[kSignificantDigits];
  writeDigits(fraction, whole.fraction, decimals);
  return RoundedDecimal{negative, std::string(integer, integerEnd),
                        std::string(fraction, static_cast<std::size_t>(decimals))};
}

}  // namespace

bool roundDecimalDigits(const long double& value, int decimals, RoundedDigits& out) {
  decimals = std::max(decimals, 0);
  if (decimals > kSignificantDigits) return false;
  // A whole magnitude from 1 up to 10^15 has at most 15 digits, all of them in its
  // 16-digit form, so rounding it at any place leaves it as it is: its digits and
  // zero decimals. Check numbers are such.
  if (std::uint64_t magnitude = 0; wholeMagnitudeOf(value, magnitude)) {
    out.negative = value < 0;
    out.integerLength = static_cast<int>(writeWhole(out.integer, magnitude) - out.integer);
    std::fill_n(out.fraction, decimals, '0');
    out.fractionLength = decimals;
    return true;
  }
  WholeRounding whole;
  // Rounding here keeps at most 16 digits and the integer part is at least 0, so the
  // places never number more than 16 and the integer digits never more than 16.
  if (!roundWholeDigits(value, decimals, whole)) return false;
  out.negative = value < 0;
  out.integerLength = static_cast<int>(writeWhole(out.integer, whole.integer) - out.integer);
  writeDigits(out.fraction, whole.fraction, decimals);
  out.fractionLength = decimals;
  return true;
}

RoundedDecimal roundDecimal(long double value, int decimals) {
  decimals = std::max(decimals, 0);
  if (WholeRounding whole; roundWholeDigits(value, decimals, whole)) {
    return roundedText(value < 0, whole, decimals);
  }
  const SignificantDigits digits = significantDigits(std::fabs(value));
  return splitScaled(scaledDigits(digits, decimals), decimals, value < 0);
}

std::string plainNumberText(long double value) {
  std::string text;
  appendPlainText(text, value);
  return text;
}

std::string numberItem(long double value) {
  std::string text;
  appendNumberItem(text, value);
  return text;
}

void appendNumberItem(std::string& out, const long double& value) {
  // A whole number, as check numbers are, is written in one buffer and copied once.
  char item[kSignificantDigits + 2] = {value < 0 ? '-' : ' '};
  if (std::uint64_t magnitude = 0; wholeMagnitudeOf(value, magnitude)) {
    char* end = writeWhole(item + 1, magnitude);
    *end++ = ' ';
    out.append(item, end);
    return;
  }
  out += item[0];
  appendPlainText(out, std::fabs(value));
  out += ' ';
}

long double leadingNumber(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t begin = at;
  DecimalMantissa decimal;
  bool seenPoint = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      decimal.addDigit(c, seenPoint);
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (decimal.digits == 0) return 0;
  if (decimal.fitsExactly()) return decimal.value(negative);
  return generalDecimal(text.substr(begin, at - begin), negative);
}

}  // namespace lb
