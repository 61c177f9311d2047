// Money as whole cents: an amount counted as the cents a two-place picture shows of it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace lb {

// A sum of money in whole cents. Totals are kept in these, so that a total is the sum
// of the amounts printed above it: 0.30 less 0.10 less 0.20 is 0, not a binary rest.
struct Cents {
  std::int64_t count = 0;

  // The amount in dollars, for a picture or a totals entry: exact in the 16 digits
  // that every printed number keeps, for any count below kCentsLimit.
  long double dollars() const { return static_cast<long double>(count) / 100; }

  friend auto operator<=>(const Cents&, const Cents&) = default;
};

// Counts of 10^16 cents or more have digits beyond the 16 that a number is printed
// with, so their cents are no longer counted exactly.
inline constexpr std::int64_t kCentsLimit = 10'000'000'000'000'000;

// The cents that a picture with two decimal places shows of `amount`, with its sign:
// its magnitude rounded as the picture rounds it (12.345 counts 1235, -0.001 counts 0).
// Nothing when the magnitude reaches kCentsLimit.
std::optional<Cents> centsShown(long double amount);

// a + b; nothing when the sum's magnitude reaches kCentsLimit. Both below the limit in
// magnitude, so the sum cannot leave the 64 bits.
inline std::optional<Cents> addCents(Cents a, Cents b) {
  const std::int64_t sum = a.count + b.count;
  if (sum >= kCentsLimit || sum <= -kCentsLimit) return std::nullopt;
  return Cents{sum};
}

// The amount as plain text to the cent, with a minus sign when it is below zero:
// "12.50", "-100.00", "0.00" (a tool's files and messages).
void appendCentsText(std::string& out, Cents cents);
std::string centsText(Cents cents);

}  // namespace lb
