// Amounts to the cent, by the decimal rounding rule of the pictures.
#include "shared/tool/cents_text.h"

#include <optional>

#include "shared/number/number_text.h"
#include "shared/picture/cents.h"

namespace lb::tool {

void appendCents(std::string& out, long double amount) {
  // The cents the reports count of the amount. One they cannot count (10^16 cents or
  // more, which no report prints either) keeps the digits of its rounding.
  if (const std::optional<Cents> counted = centsShown(amount)) {
    appendCentsText(out, *counted);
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
