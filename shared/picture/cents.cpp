// The cents an amount shows through a two-place picture, and sums of cents kept exact.
#include "shared/picture/cents.h"

#include "shared/picture/number_text.h"

namespace lb {

std::optional<Cents> centsShown(long double amount) {
  const RoundedDecimal rounded = roundDecimal(amount, 2);
  std::int64_t count = 0;
  for (const char digit : rounded.integer + rounded.fraction) {
    count = count * 10 + (digit - '0');
    if (count >= kCentsLimit) return std::nullopt;
  }
  return Cents{rounded.negative ? -count : count};
}

std::optional<Cents> addCents(Cents a, Cents b) {
  // Both below the limit in magnitude, so the sum cannot leave the 64 bits.
  const std::int64_t sum = a.count + b.count;
  if (sum >= kCentsLimit || sum <= -kCentsLimit) return std::nullopt;
  return Cents{sum};
}

}  // namespace lb
