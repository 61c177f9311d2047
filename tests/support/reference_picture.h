// Test support: numeric and string pictures filled by the rules of format_picture.h, the slow way.
//
//   EXPECT_EQ(formatPicture(" $$#####,.##", v), lb::referencePicture(" $$#####,.##", v));
//
// Built from the reference rounding (the standard library's 16 digits) and plain
// string work, so that formatPicture is held to the written rule by a model that
// shares none of its code (tests and fuzz targets use it).
#pragma once

#include <cstdlib>
#include <string>

#include "shared/number/number_text.h"
#include "support/reference_rounding.h"

namespace lb {

// The numeric picture by the rules, from the reference rounding.
inline std::string referencePicture(const std::string& picture, long double value) {
  std::size_t begin = 0;
  int marker = -1;
  bool dollar = false;
  bool asterisks = false;
  for (; begin < picture.size(); ++begin) {
    const std::string rest = picture.substr(begin);
    if (rest.rfind("**$", 0) == 0) {
      marker = 3, dollar = asterisks = true;
    } else if (rest.rfind("**", 0) == 0) {
      marker = 2, asterisks = true;
    } else if (rest.rfind("$$", 0) == 0) {
      marker = 2, dollar = true;
    } else if (rest.rfind('#', 0) == 0 || rest.rfind(".#", 0) == 0) {
      marker = 0;
    }
    if (marker >= 0) break;
  }
  if (marker < 0) return picture;
  int leading = marker;
  int decimals = 0;
  bool commas = false;
  bool point = false;
  std::size_t end = begin + static_cast<std::size_t>(marker);
  for (; end < picture.size() && (picture[end] == '#' || picture[end] == ','); ++end, ++leading) {
    commas = commas || picture[end] == ',';
  }
  if (end < picture.size() && picture[end] == '.') {
    point = true;
    for (++end; end < picture.size() && picture[end] == '#'; ++end) ++decimals;
  }
  const RoundedDecimal rounded = referenceRound(value, decimals);
  std::string integer;
  for (std::size_t i = 0; i < rounded.integer.size(); ++i) {
    if (commas && i > 0 && (rounded.integer.size() - i) % 3 == 0) integer += ',';
    integer += rounded.integer[i];
  }
  const int needed = static_cast<int>(integer.size()) + (dollar ? 1 : 0) + (rounded.negative ? 1 : 0);
  std::string field;
  if (needed - leading > 4) {
    std::string digits = rounded.integer + rounded.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    std::string form = "0E+00";
    if (first != std::string::npos) {
      const long exponent = static_cast<long>(rounded.integer.size()) - 1 - static_cast<long>(first);
      digits = digits.substr(first);
      digits.erase(digits.find_last_not_of('0') + 1);
      std::string e = std::to_string(std::labs(exponent));
      if (e.size() < 2) e = "0" + e;
      form = digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "E" +
             (exponent < 0 ? "-" : "+") + e;
    }
    field = std::string("%") + (rounded.negative ? "-" : "") + (dollar ? "$" : "") + form;
  } else {
    int fill = needed <= leading ? leading - needed : 0;
    const bool zeroShown = needed <= leading && rounded.integer.empty() && fill > 0;
    if (zeroShown) --fill;
    field = std::string(static_cast<std::size_t>(fill), asterisks ? '*' : ' ');
    if (needed > leading) field += '%';
    if (rounded.negative) field += '-';
    if (dollar) field += '$';
    field += zeroShown ? "0" : integer;
    if (point) field += "." + rounded.fraction;
  }
  return picture.substr(0, begin) + field + picture.substr(end);
}

// The string field by the rule: the first backslash that blanks and a backslash close;
// the first W characters of the text there, a shorter one padded with blanks to W.
inline std::string referenceStringPicture(const std::string& picture, const std::string& text) {
  for (std::size_t open = picture.find('\\'); open != std::string::npos; open = picture.find('\\', open + 1)) {
    std::size_t close = open + 1;
    while (close < picture.size() && picture[close] == ' ') ++close;
    if (close < picture.size() && picture[close] == '\\') {
      std::string field = text.substr(0, close - open + 1);
      field.resize(close - open + 1, ' ');
      return picture.substr(0, open) + field + picture.substr(close + 1);
    }
  }
  return picture;
}

}  // namespace lb
