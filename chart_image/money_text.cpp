// Writing amounts with thousands marks for the chart's bars, axis and table.
#include "chart_image/money_text.h"

#include "shared/number/number_text.h"

namespace lb::chart_image {
namespace {

// "1234567" as "1,234,567"; empty as "0".
std::string grouped(const std::string& digits) {
  if (digits.empty()) return "0";
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string moneyText(long double amount) {
  const RoundedDecimal rounded = roundDecimal(amount, 2);
  return "$" + grouped(rounded.integer) + "." + rounded.fraction;
}

std::string wholeDollarsText(long double dollars) { return grouped(roundDecimal(dollars, 0).integer); }

}  // namespace lb::chart_image
