// The cents an amount shows through a two-place picture, and sums of cents kept exact.
#include "shared/picture/cents.h"

#include "shared/number/decimal_digits.h"
#include "shared/number/number_text.h"

namespace lb {

std::optional<Cents> centsShown(long double amount) {
  // Every listed amount is counted: amounts of the sizes a register holds are read
  // from their bits as the pictures fill them (the rounding rule for each costs a full
  // register's report milliseconds), any other value by the rounding rule.
  if (digits::ScaledWhole scaled; digits::scaledWhole(amount, 2, scaled)) {
    const auto count = static_cast<std::int64_t>(scaled.scaled);  // below 10^15
    return Cents{scaled.negative ? -count : count};
  }
  const RoundedDecimal rounded = roundDecimal(amount, 2);
  std::int64_t count = 0;
  for (const char digit : rounded.integer + rounded.fraction) {
    count = count * 10 + (digit - '0');
    if (count >= kCentsLimit) return std::nullopt;
  }
  return Cents{rounded.negative ? -count : count};
}

void appendCentsText(std::string& out, Cents cents) {
  const std::uint64_t magnitude = cents.count < 0
                                      ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(cents.count)
                                      : static_cast<std::uint64_t>(cents.count);
  if (cents.count < 0) out += '-';
  out += std::to_string(magnitude / 100);
  out += '.';
  out += static_cast<char>('0' + magnitude % 100 / 10);
  out += static_cast<char>('0' + magnitude % 10);
}

std::string centsText(Cents cents) {
  std::string text;
  appendCentsText(text, cents);
  return text;
}

}  // namespace lb
