// One number-to-text routine: the decimal form of a value, rounded as a decimal number.
#pragma once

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
  bool negative = false;   // the value was below zero (kept when it rounds to zero)
  std::string integer;     // integer part without leading zeros; empty when it is 0
  std::string fraction;    // exactly `decimals` digits
};
RoundedDecimal roundDecimal(long double value, int decimals);

// The value as numbers are normally printed: no leading zeros, no exponent, a point
// and fraction digits only when there is a fraction, 16 significant digits at most.
// 312 gives "312", 0.5 gives ".5", -2.5 gives "-2.5", 0 gives "0".
std::string plainNumberText(long double value);

// A number printed as an item: "-" or a blank, the plain digits, one blank (62 gives " 62 ").
std::string numberItem(long double value);

// The decimal number at the start of a text, after leading blanks: an optional sign,
// digits, an optional point and digits (" 7" gives 7, ".5" gives 0.5, "12AB" gives 12).
// A text that does not start with such a number reads as 0.
long double leadingNumber(std::string_view text);

}  // namespace lb
