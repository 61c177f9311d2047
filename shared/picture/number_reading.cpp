// Number reading: the decimal number at the start of a text, read as the nearest
// long double.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "shared/picture/decimal_digits.h"
#include "shared/picture/number_text.h"

namespace lb {
namespace {

using digits::kPowersOfTen;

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

}  // namespace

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

long double leadingNumberWithExponent(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  std::string number;
  if (text[at] == '+' || text[at] == '-') number += text[at++];
  bool digits = false;
  bool seenPoint = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0;
  // An exponent counts only with at least one digit: "3E" and "3E+" read as 3.
  std::size_t exponentAt = at;
  if (exponentAt < text.size() && (text[exponentAt] == 'E' || text[exponentAt] == 'e' ||
                                   text[exponentAt] == 'D' || text[exponentAt] == 'd')) {
    ++exponentAt;
    std::string exponent = "e";
    if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
      exponent += text[exponentAt++];
    }
    const std::size_t exponentDigits = exponentAt;
    while (exponentAt < text.size() && text[exponentAt] >= '0' && text[exponentAt] <= '9') {
      exponent += text[exponentAt++];
    }
    if (exponentAt > exponentDigits) {
      number += exponent;
      long double value = 0;
      const char* first = number.data();
      if (*first == '+') ++first;
      const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
      if (error == std::errc::result_out_of_range) {
        // Too small reads as 0; too large as the largest magnitude, with its sign.
        const bool large = exponent.size() > 1 && exponent[1] != '-';
        const bool negative = number.front() == '-';
        if (!large) return negative ? -0.0L : 0.0L;
        const long double most = std::numeric_limits<long double>::max();
        return negative ? -most : most;
      }
      return value;
    }
  }
  return leadingNumber(text);
}

}  // namespace lb
