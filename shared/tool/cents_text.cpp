// Amounts to the cent, by the decimal rounding rule of the pictures.
#include "shared/tool/cents_text.h"

#include "shared/number/number_text.h"

namespace lb::tool {

void appendCents(std::string& out, long double amount) {
  // Amounts of dollars and cents take the way without a string; others the general one.
  if (RoundedDigits digits; roundDecimalDigits(amount, 2, digits)) {
    const bool zero = digits.integerLength == 0 && digits.fraction[0] == '0' && digits.fraction[1] == '0';
    if (digits.negative && !zero) out += '-';
    if (digits.integerLength == 0) {
      out += '0';
    } else {
      out.append(digits.integer, static_cast<std::size_t>(digits.integerLength));
    }
    out += '.';
    out.append(digits.fraction, 2);
    return;
  }
  const RoundedDecimal cents = roundDecimal(amount, 2);
  const bool zero = cents.integer.empty() && cents.fraction == "00";
  if (cents.negative && !zero) out += '-';
  out += cents.integer.empty() ? "0" : cents.integer;
  out += '.';
  out += cents.fraction;
}

std::string centsText(long double amount) {
  std::string text;
  appendCents(text, amount);
  return text;
}

}  // namespace lb::tool
