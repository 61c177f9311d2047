// Test support: the decimal rounding rule built from the standard library alone.
//
//   const lb::RoundedDecimal want = lb::referenceRound(value, 2);
//
// The standard library's correctly rounded 16 significant digits, then a half away
// from zero at the places asked for, by plain string work: an independent model that
// the rounding and the pictures of the programs are held to.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

#include "shared/number/number_text.h"

namespace lb {

// A finite magnitude's 16 significant digits, correctly rounded by the standard
// library, and how many of them stand before the point (zero or less: the point stands
// that many places before the first digit).
struct ReferenceDigits {
  std::string digits;
  int point = 0;
};

inline ReferenceDigits referenceDigits(long double magnitude) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 15).ptr;
  const std::string text(buffer, end);
  ReferenceDigits out;
  for (char c : text.substr(0, text.find('e'))) {
    if (c != '.') out.digits += c;
  }
  out.point = std::stoi(text.substr(text.find('e') + 1)) + 1;
  return out;
}

inline RoundedDecimal referenceRound(long double value, int decimals) {
  RoundedDecimal out;
  out.negative = value < 0;
  std::string scaled = "0";
  const long double magnitude = std::fabs(value);
  if (std::isfinite(magnitude) && magnitude != 0) {
    const auto [digits, point] = referenceDigits(magnitude);
    const int keep = point + decimals;
    if (keep <= 0) {
      scaled = keep == 0 && digits[0] >= '5' ? "1" : "0";
    } else if (keep >= 16) {
      scaled = digits + std::string(static_cast<std::size_t>(keep - 16), '0');
    } else {
      scaled = digits.substr(0, static_cast<std::size_t>(keep));
      if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && scaled[static_cast<std::size_t>(i)] == '9'; --i) scaled[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
          scaled.insert(0, "1");
        } else {
          ++scaled[static_cast<std::size_t>(i)];
        }
      }
    }
  }
  const auto places = static_cast<std::size_t>(decimals);
  if (scaled.size() < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');
  out.fraction = scaled.substr(scaled.size() - places);
  out.integer = scaled.substr(0, scaled.size() - places);
  out.integer.erase(0, out.integer.find_first_not_of('0'));
  return out;
}

}  // namespace lb
