// The digit machinery behind number_text.h, shared by its three parts: the decimal
// rounding rule, its exact fast paths on the long double's bits, and number reading;
// the inline picture writers use it too. Not for direct use outside shared/number and
// shared/picture.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace lb::digits {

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
inline BinaryParts binaryParts(const long double& value) {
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

// "00" to "99", so that digits are written two at a time.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the `count` last decimal digits of `value`, leading zeros included.
inline void writeDigits(char* out, std::uint64_t value, int count) {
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
inline int decimalDigitCount(std::uint64_t value) {
  if (value == 0) return 0;
  const int estimate = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;  // 0 to 19
  return estimate + (value >= kPowersOfTen[estimate] ? 1 : 0);
}

// Writes the decimal digits of `value` (below 10^19), without leading zeros; 0 gives
// no digits. The count comes from the table of powers, then the digits in pairs.
inline char* writeWhole(char* out, std::uint64_t value) {
  const int count = decimalDigitCount(value);
  writeDigits(out, value, count);
  return out + count;
}

// Writes the decimal digits of `value` (1 or more) so that they end at `end`, two at
// a time from the right; returns where they begin. No count of the digits is needed.
inline char* writeWholeBefore(char* end, std::uint64_t value) {
  for (; value >= 100; value /= 100) {
    end -= 2;
    std::memcpy(end, kDigitPairs.data() + 2 * (value % 100), 2);
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, kDigitPairs.data() + 2 * value, 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

// 16 significant digits as one whole number from 10^15 to 10^16 - 1: the value is
// 0.<the digits of `all`> times 10 to the power `pointPosition`.
struct WholeDigits {
  std::uint64_t all = 0;
  int pointPosition = 0;
};

// A value rounded to some places as one whole number of those places: 1234.56 at 2
// places is 123456, a check number 312 at 1 place is 3120.
struct ScaledWhole {
  std::uint64_t scaled = 0;
  bool negative = false;  // the value is below zero (never for a zero)
};

// For q from 1 to 16, the largest distance below 2^63 x (1 - 10^-q): how far, in
// 2^-64 of a place, a magnitude may lie from the nearest number of d places and still
// round to it (scaledWhole). (q = 0 is never asked.)
inline constexpr std::array<std::uint64_t, 17> kNearestLimits = [] {
  std::array<std::uint64_t, 17> limits{};
  for (std::size_t q = 1; q < limits.size(); ++q) limits[q] = (1ULL << 63) - (1ULL << 63) / kPowersOfTen[q] - 1;
  return limits;
}();

// roundDecimal(value, decimals) as one whole number, decided on the long double's
// bits alone, for the values report lines hold: zero, and magnitudes from 0.5 up to
// 2^50 with at most 15 digits in all at `decimals` places, but for those within half
// a step of their 16-digit form of a half at that place. Amounts, check numbers,
// balances and totals are such; false for any other value, which the general rule
// takes.
//
// The magnitude is I + G / 2^64 (its integer part and its fraction as 64 bits), and
// G x 10^d is the fraction's d places as the high word and the rest as the low word:
// x = I x 10^d plus the high word rounded is the nearest number of d places, at a
// distance of `low` (or 2^64 - low) in 2^-64 of a place. The 16-digit form of a
// magnitude of p integer digits is the nearest multiple of s = 10^(p-16); when p + d
// is at most 15, a place u = 10^-d is 10^q steps (q = 16 - p - d at least 1), and the
// halves x - u/2 and x + u/2 are on the grid. A magnitude nearer to x than (u - s) / 2
// has its 16-digit form in [x - u/2, x + u/2), which rounds half away from zero to x;
// that is a distance below 2^63 x (1 - 10^-q).
inline bool scaledWhole(const long double& value, int decimals, ScaledWhole& out) {
  if constexpr (!kExtendedLongDouble) {
    return false;
  } else {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    const int signAndExponent = bytes[8] | (bytes[9] << 8);
    const int biased = signAndExponent & 0x7FFF;
    if (decimals < 0 || decimals >= kSignificantDigits) return false;  // 15 places at most
    if (biased == 0 && mantissa == 0) {  // +0 and -0: roundDecimal shows no sign for either
      out = {};
      return true;
    }
    const int exponent = biased - kExtendedExponentBias;  // magnitude = M x 2^(exponent - 64)
    // From 0.5 (exponent 0) below 2^50; an unnormal encoding (top bit clear) is not read here.
    if (exponent < 0 || exponent > 50 || (mantissa >> 63) == 0) return false;
    const std::uint64_t integer = (mantissa >> 1) >> (63 - exponent);
    // p from the bit length: the digit count or one more, which only asks the value to
    // lie nearer (the bound holds for any p at least the count).
    const int digitsAtMost = ((static_cast<int>(std::bit_width(integer)) * 1233) >> 12) + 1;
    const int steps = kSignificantDigits - digitsAtMost - decimals;  // 16 - p - d
    if (steps < 1) return false;
    const std::uint64_t fraction = mantissa << exponent;  // G
    const Wide places = Wide{fraction} * kPowersOfTen[decimals];
    const std::uint64_t low = static_cast<std::uint64_t>(places);
    const bool up = (low >> 63) != 0;
    const std::uint64_t distance = up ? 0 - low : low;
    if (distance > kNearestLimits[static_cast<std::size_t>(steps)]) return false;
    out.scaled = integer * kPowersOfTen[decimals] + static_cast<std::uint64_t>(places >> 64) + (up ? 1 : 0);
    out.negative = (signAndExponent & 0x8000) != 0;
    return true;
  }
}

// The same 16 digits as the general conversion, exactly, for magnitudes from 0.5 up
// to 10^15 (exact_digits.cpp); false for any other.
bool exactDigits(const long double& value, WholeDigits& out);

// The 16 significant digits of any magnitude (decimal_rounding.cpp).
SignificantDigits significantDigits(long double magnitude);

// A value rounded to its places, as the whole numbers its integer part and its
// fraction digits make.
struct WholeRounding {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

// roundDecimal on the 16 digits as one whole number, when the exact conversion
// applies and 1 to 16 digits are kept (exact_digits.cpp); false otherwise.
bool roundWholeDigits(const long double& value, int decimals, WholeRounding& out);

}  // namespace lb::digits
