// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/number/number_text.h"
#include "shared/picture/picture_writing.h"

namespace lb {
namespace picture_writing {
namespace {

// The length of `digits` integer digits once grouped: a "," between each group of three.
int groupedLength(int digits) { return digits == 0 ? 0 : digits + (digits - 1) / 3; }

// ---- The general rule: any value, from roundDecimal's strings --------------------

// Appends the integer digits, with a "," between each group of three counted from the
// right when the field has commas.
void appendInteger(std::string& out, std::string_view digits, bool commas) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (commas && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
}

// The rounded value as d.ddd...E+XX, trailing zeros dropped.
std::string exponentialDigits(const RoundedDecimal& rounded) {
  std::string digits = rounded.integer + rounded.fraction;
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "0E+00";
  const long exponent = static_cast<long>(rounded.integer.size()) - 1 - static_cast<long>(first);
  digits = digits.substr(first);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text(1, digits[0]);
  if (digits.size() > 1) {
    text += '.';
    text.append(digits, 1);
  }
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const std::string exponentDigits = std::to_string(std::labs(exponent));
  if (exponentDigits.size() < 2) text += '0';
  text += exponentDigits;
  return text;
}

// The field for any value: fill and the digits, the "%" of a value that needs more
// places than the field has, or the exponential form when it needs 5 or more.
void appendAnyField(std::string& out, const NumericField& field, const RoundedDecimal& rounded) {
  const int integerLength =
      field.commas ? groupedLength(static_cast<int>(rounded.integer.size())) : static_cast<int>(rounded.integer.size());
  const int needed = integerLength + (field.dollar ? 1 : 0) + (rounded.negative ? 1 : 0);
  if (needed - field.leading > 4) {
    out += '%';
    if (rounded.negative) out += '-';
    if (field.dollar) out += '$';
    out += exponentialDigits(rounded);
    return;
  }
  bool zeroShown = false;
  if (needed <= field.leading) {
    int fill = field.leading - needed;
    zeroShown = rounded.integer.empty() && fill > 0;
    if (zeroShown) --fill;
    out.append(static_cast<std::size_t>(fill), field.asteriskFill ? '*' : ' ');
  } else {
    out += '%';
  }
  if (rounded.negative) out += '-';
  if (field.dollar) out += '$';
  if (zeroShown) {
    out += '0';
  } else {
    appendInteger(out, rounded.integer, field.commas);
  }
  if (field.point) {
    out += '.';
    out += rounded.fraction;
  }
}

}  // namespace

void appendByRule(std::string& out, std::string_view picture, const NumericField& field, const long double& value) {
  out += picture.substr(0, field.begin);
  appendAnyField(out, field, roundDecimal(value, field.decimals));
  out += picture.substr(field.end);
}

}  // namespace picture_writing

}  // namespace lb
