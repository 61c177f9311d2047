// The exact fast paths of the decimal rounding: the 16 digits of a magnitude from
// 0.5 up to 10^15 computed on the long double's 64-bit mantissa with integer
// arithmetic, whole magnitudes as their own digits, and rounding on those digits.
// Each gives what the general rule of decimal_rounding.cpp gives (the differential
// tests compare them).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/number/decimal_digits.h"
#include "shared/number/number_text.h"

namespace lb {
namespace digits {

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
  const std::uint64_t integer = fractionBits >= 64 ? 0 : static_cast<std::uint64_t>(whole >> fractionBits);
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

}  // namespace digits

using namespace digits;

bool wholeMagnitude(long double value, std::uint64_t& whole) { return wholeMagnitudeOf(value, whole); }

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

}  // namespace lb
