// One number-to-text routine: the decimal form of a value, rounded as a decimal number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lb {

// The decimal digits of |value| rounded to `decimals` places: first the value's
// decimal form with 16 significant digits, then an exact half away from zero
// (1.005 gives 1.01, 2.5 gives 3 at 0 places, 999999.995 gives 1000000.00 at 2).
// Every number the programs print goes through here, so a value reads the same in
// a picture, as an item and in the check-number split. A value that is not finite
// reads as 0.
struct RoundedDecimal {
  bool negative = false;  // the value was below zero (kept when it rounds to zero)
  std::string integer;    // integer part without leading zeros; empty when it is 0
  std::string fraction;   // exactly `decimals` digits
};
RoundedDecimal roundDecimal(long double value, int decimals);

// roundDecimal's digits held in the value itself, for the values most pictures show:
// magnitudes from 0.5 up to 10^15 rounded to at most 16 significant digits (amounts
// and check numbers). Report lines are built from these without a string for each
// number.
struct RoundedDigits {
  bool negative = false;
  int integerLength = 0;   // 0 for an integer part of 0
  int fractionLength = 0;  // exactly `decimals`
  char integer[17] = {};
  char fraction[16] = {};
};
// True with `out` holding what roundDecimal(value, decimals) gives; false when the
// value is not one of these, and roundDecimal must be asked.
// The value is read where it lies (see wholeMagnitude).
bool roundDecimalDigits(const long double& value, int decimals, RoundedDigits& out);

// True when |value| is a whole number from 1 up to 10^15, with `whole` set to it: such
// a number is its own 16-digit form (check numbers and counts are such).
bool wholeMagnitude(long double value, std::uint64_t& whole);

// The value as numbers are normally printed: no leading zeros, no exponent, a point
// and fraction digits only when there is a fraction, 16 significant digits at most.
// 312 gives "312", 0.5 gives ".5", -2.5 gives "-2.5", 0 gives "0".
std::string plainNumberText(long double value);

// A number printed as an item: "-" or a blank, the plain digits, one blank (62 gives " 62 ").
std::string numberItem(long double value);
// The same item appended to `out`, the value read where it lies: a report shows the
// number of every check this way.
void appendNumberItem(std::string& out, const long double& value);

}  // namespace lb
