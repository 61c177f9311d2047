// The one number scanner: the syntax of a decimal number, then its nearest value.
#include "shared/number/number_scan.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "shared/number/decimal_digits.h"

namespace lb {
namespace {

using digits::kPowersOfTen;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Where the parts of a number lie in its text.
struct NumberSyntax {
  bool negative = false;
  std::string_view whole;     // digits before the point
  std::string_view fraction;  // digits after it
  bool exponentNegative = false;
  std::string_view exponent;  // its digits; empty without an exponent or without digits
};

std::string_view digitsAt(std::string_view text, std::size_t& at) {
  const std::size_t from = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return text.substr(from, at - from);
}

// The power of ten of the number's first significant digit (2 for 345, -2 for 0.012);
// the exponent's digits are counted up to a bound far beyond every type's range.
long long leadingPower(const NumberSyntax& number) {
  const std::string digits = std::string(number.whole) + std::string(number.fraction);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return -1;  // zero: never out of range, and below 1 if it were
  long long power = static_cast<long long>(number.whole.size()) - 1 - static_cast<long long>(first);
  long long exponent = 0;
  for (const char c : number.exponent) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
  return power + (number.exponentNegative ? -exponent : exponent);
}

template <typename Real>
ScannedNumber<Real> valueOf(const NumberSyntax& number, std::size_t length) {
  ScannedNumber<Real> out;
  out.length = length;
  // Every whole number of this many digits and every power of ten up to it is exact
  // in Real, so their one correctly rounded quotient is the nearest value to the
  // decimal number: "12.50" is 1250 / 10^2. The short numbers that records, files
  // and answers hold are read this way, without a text built for them.
  constexpr std::size_t kExactDigits = std::min(std::numeric_limits<Real>::digits10, 19);
  const std::size_t digits = number.whole.size() + number.fraction.size();
  if (number.exponent.empty() && digits <= kExactDigits) {
    std::uint64_t mantissa = 0;
    for (const char c : number.whole) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    for (const char c : number.fraction) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    const Real magnitude = static_cast<Real>(mantissa) / static_cast<Real>(kPowersOfTen[number.fraction.size()]);
    out.value = number.negative ? -magnitude : magnitude;
    return out;
  }
  std::string normal = number.negative ? "-" : "";
  normal += number.whole.empty() ? "0" : number.whole;
  if (!number.fraction.empty()) normal += "." + std::string(number.fraction);
  if (!number.exponent.empty())
    normal += std::string(number.exponentNegative ? "e-" : "e") + std::string(number.exponent);
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), out.value);
  if (error != std::errc::result_out_of_range) return out;
  if (leadingPower(number) >= 0) {
    out.range = NumberRange::TooLarge;
    out.value = std::numeric_limits<Real>::max();
  } else {
    out.range = NumberRange::TooSmall;
    out.value = 0;
  }
  if (number.negative) out.value = -out.value;
  return out;
}

}  // namespace

template <typename Real>
ScannedNumber<Real> scanNumber(std::string_view text, NumberForm form) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  NumberSyntax number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.negative = text[at++] == '-';
  number.whole = digitsAt(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    number.fraction = digitsAt(text, at);
  }
  if (number.whole.empty() && number.fraction.empty()) return {};
  if (form == NumberForm::WithExponent && at < text.size() && isExponentLetter(text[at])) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) number.exponentNegative = text[at++] == '-';
    number.exponent = digitsAt(text, at);
  }
  return valueOf<Real>(number, at);
}

template ScannedNumber<double> scanNumber<double>(std::string_view, NumberForm);
template ScannedNumber<long double> scanNumber<long double>(std::string_view, NumberForm);

}  // namespace lb
