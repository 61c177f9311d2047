// A number as the report pictures take it: its value and, worked out once, the whole
// number of decimal places it rounds to.
#pragma once

#include <cstdint>

#include "shared/number/decimal_digits.h"
#include "shared/picture/cents.h"

namespace lb {

// What a numeric field is filled from. A report line puts each record's amount through
// a picture and counts it in its totals, so its rounding (the rule of every printed
// number) is worked out once, with the record; a field then fills from the whole
// number, and a value whose rounding is not known here goes by the rule itself.
struct PictureNumber {
  long double value = 0;
  digits::ScaledWhole scaled;  // the value at `places` places as one whole number
  int places = -1;             // below 0: not known; a picture rounds the value itself
  // The value is exactly `scaled` at `places`, so at more places it is `scaled` with
  // zeros after it (a whole check number at the one place of its picture).
  bool exact = false;

  // The value alone: each picture rounds it.
  static PictureNumber unrounded(const long double& value) {
    PictureNumber number;
    number.value = value;
    return number;
  }
  // The value, with its rounding to `places` when digits::scaledWhole gives one.
  static PictureNumber rounded(const long double& value, int places) {
    PictureNumber number = unrounded(value);
    if (digits::scaledWhole(value, places, number.scaled)) number.places = places;
    return number;
  }
  // A whole number below 10^15, exactly.
  static PictureNumber whole(std::uint64_t whole) {
    PictureNumber number = unrounded(static_cast<long double>(whole));
    number.scaled.scaled = whole;
    number.places = 0;
    number.exact = true;
    return number;
  }
  // A sum of cents (below kCentsLimit in magnitude), exactly the cents it counts.
  static PictureNumber cents(Cents total) {
    PictureNumber number = unrounded(total.dollars());
    number.scaled.negative = total.count < 0;
    number.scaled.scaled = static_cast<std::uint64_t>(total.count < 0 ? -total.count : total.count);
    number.places = 2;
    return number;
  }

  // The number without its sign: a deposit is shown as its magnitude.
  PictureNumber magnitude() const {
    PictureNumber out = *this;
    out.value = value < 0 ? -value : value;
    out.scaled.negative = false;
    return out;
  }
  // The cents it shows through a two-place picture, when its rounding is known.
  bool shownCents(Cents& out) const {
    if (places != 2) return false;
    const auto count = static_cast<std::int64_t>(scaled.scaled);  // below 10^15
    out = Cents{scaled.negative ? -count : count};
    return true;
  }
  // The whole number at `decimals` places, when that follows from what is known.
  bool scaledAt(int decimals, digits::ScaledWhole& out) const {
    if (places == decimals) {
      out = scaled;
      return true;
    }
    // Four more places keep a number below 10^15 below 2^64.
    if (!exact || places < 0 || decimals < places || decimals - places > 4 ||
        scaled.scaled >= digits::kPowersOfTen[15]) {
      return false;
    }
    out.scaled = scaled.scaled * digits::kPowersOfTen[decimals - places];
    out.negative = scaled.negative;
    return true;
  }
};

}  // namespace lb
