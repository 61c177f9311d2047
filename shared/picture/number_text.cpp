// The decimal form of a value: 16 significant digits, rounded as a decimal number.
#include "shared/picture/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace lb {
namespace {

constexpr int kSignificantDigits = 16;

// A magnitude as 16 significant digits and the place of the point: the value is
// 0.<digits> times 10 to the power `pointPosition`. Zero has no digits.
struct SignificantDigits {
  std::string digits;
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
                                          10000000000000000ULL};

void appendPadded(std::string& out, std::uint64_t value, int width) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  const auto length = static_cast<int>(end - buffer);
  if (width > length) out.append(static_cast<std::size_t>(width - length), '0');
  out.append(buffer, end);
}

// The same 16 digits as the general conversion, for magnitudes from 0.5 up to
// 10^15, computed exactly on the long double's 64-bit mantissa with integer
// arithmetic: reports format tens of thousands of amounts, and this is most of them.
bool exactSignificantDigits(long double magnitude, SignificantDigits& out) {
  if (!(magnitude >= 0.5L && magnitude < 1e15L)) return false;
  int exponent = 0;
  const long double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1) * 2^exponent
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int fractionBits = 64 - exponent;  // 15 to 64
  const Wide whole = Wide{mantissa};
  std::uint64_t integer = fractionBits >= 64 ? 0 : static_cast<std::uint64_t>(whole >> fractionBits);
  const Wide mask = (Wide{1} << fractionBits) - 1;
  const Wide rest = whole & mask;
  int integerDigits = 0;
  for (std::uint64_t v = integer; v != 0; v /= 10) ++integerDigits;
  const int places = kSignificantDigits - integerDigits;  // 1 to 16
  const Wide scaled = rest * kPowersOfTen[places];
  std::uint64_t decimals = static_cast<std::uint64_t>(scaled >> fractionBits);
  const Wide remainder = scaled & mask;
  const Wide half = Wide{1} << (fractionBits - 1);
  // Ties to even, as the general conversion rounds.
  if (remainder > half || (remainder == half && (decimals & 1) != 0)) ++decimals;
  if (decimals == kPowersOfTen[places]) {
    decimals = 0;
    ++integer;
  }
  out.digits.clear();
  if (integer != 0) appendPadded(out.digits, integer, 0);
  out.pointPosition = static_cast<int>(out.digits.size());
  appendPadded(out.digits, decimals, places);
  out.digits.resize(kSignificantDigits);  // a carry into a new digit leaves a zero behind
  return true;
}

SignificantDigits significantDigits(long double magnitude) {
  if (!std::isfinite(magnitude) || magnitude == 0) return {};
  SignificantDigits exact;
  if (exactSignificantDigits(magnitude, exact)) return exact;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  SignificantDigits out;
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') out.digits += c;
  }
  out.pointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return out;
}

// Adds one to a string of decimal digits.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The digits of the magnitude times 10^decimals, rounded half away from zero.
std::string scaledDigits(const SignificantDigits& value, int decimals) {
  if (value.digits.empty()) return "0";
  const int keep = value.pointPosition + decimals;
  const int available = static_cast<int>(value.digits.size());
  if (keep <= 0) return (keep == 0 && value.digits[0] >= '5') ? "1" : "0";
  if (keep >= available) {
    return value.digits + std::string(static_cast<std::size_t>(keep - available), '0');
  }
  std::string kept = value.digits.substr(0, static_cast<std::size_t>(keep));
  if (value.digits[static_cast<std::size_t>(keep)] >= '5') incrementDigits(kept);
  return kept;
}

RoundedDecimal splitScaled(std::string scaled, int decimals, bool negative) {
  const auto places = static_cast<std::size_t>(decimals);
  if (scaled.size() < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');
  RoundedDecimal out;
  out.negative = negative;
  out.fraction = scaled.substr(scaled.size() - places);
  out.integer = scaled.substr(0, scaled.size() - places);
  out.integer.erase(0, out.integer.find_first_not_of('0'));
  return out;
}

}  // namespace

RoundedDecimal roundDecimal(long double value, int decimals) {
  decimals = std::max(decimals, 0);
  const SignificantDigits digits = significantDigits(std::fabs(value));
  return splitScaled(scaledDigits(digits, decimals), decimals, value < 0);
}

std::string plainNumberText(long double value) {
  const SignificantDigits digits = significantDigits(std::fabs(value));
  if (digits.digits.empty()) return "0";
  // Enough places to keep all 16 digits, so nothing is rounded away here.
  const int decimals = std::max(kSignificantDigits - digits.pointPosition, 0);
  RoundedDecimal rounded = splitScaled(scaledDigits(digits, decimals), decimals, value < 0);
  rounded.fraction.erase(rounded.fraction.find_last_not_of('0') + 1);
  std::string text = rounded.negative ? "-" : "";
  text += rounded.integer;
  if (!rounded.fraction.empty()) text += "." + rounded.fraction;
  return text;
}

std::string numberItem(long double value) {
  return (value < 0 ? "-" : " ") + plainNumberText(std::fabs(value)) + " ";
}

long double leadingNumber(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  std::string number;
  if (text[at] == '+' || text[at] == '-') {
    if (text[at] == '-') number += '-';
    ++at;
  }
  bool anyDigit = false;
  bool seenPoint = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    number += c;
  }
  if (!anyDigit) return 0;
  long double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return value;
}

}  // namespace lb
