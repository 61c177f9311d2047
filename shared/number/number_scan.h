// The one number scanner: the decimal number at the start of a text, its value, length and range.
#pragma once

#include <cstddef>
#include <string_view>

namespace lb {

// Whether a number may end in an exponent.
enum class NumberForm {
  WithExponent,     // "1E3" and "2D2" are numbers too
  WithoutExponent,  // an exponent is text after the number
};

// Whether the number's value lies in the range of the type it is read as.
enum class NumberRange {
  InRange,
  TooLarge,  // the value is the largest magnitude, with the number's sign
  TooSmall,  // the value is zero, with the number's sign
};

template <typename Real>
struct ScannedNumber {
  Real value = 0;          // the nearest value of the type; 0 when there is no number
  std::size_t length = 0;  // characters the number takes, leading blanks included; 0: none
  NumberRange range = NumberRange::InRange;
};

// The number at the start of `text`, after leading blanks: an optional sign, digits with
// an optional point and fraction (at least one digit), and with WithExponent an
// optional exponent: "E" or "D" in either case, an optional sign and its digits. An
// exponent without digits ("3E", "3E+") is taken as part of the number and counts as
// 0. A text that does not start with such a number has none (length 0, value 0).
// Read as double (the console's numeric answer) or long double (every number in a file).
template <typename Real>
ScannedNumber<Real> scanNumber(std::string_view text, NumberForm form);

// The value of the number at the start of a text, 0 without one: " 7" gives 7, ".5"
// gives 0.5, "12AB" gives 12, "7.2E1" 7.2 without the exponent, 72 with it.
inline long double leadingNumber(std::string_view text) {
  return scanNumber<long double>(text, NumberForm::WithoutExponent).value;
}
inline long double leadingNumberWithExponent(std::string_view text) {
  return scanNumber<long double>(text, NumberForm::WithExponent).value;
}

}  // namespace lb
