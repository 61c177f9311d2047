// The numeric field writer behind format_picture.h that every report line runs: the
// field filled from the value as one whole number of its places. It is inline, so that
// a report's constant pictures fold into the code that fills them. Reached through
// format_picture.h; not for direct use outside shared/picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/number/decimal_digits.h"
#include "shared/picture/numeric_field.h"

namespace lb::picture_writing {

using digits::kPowersOfTen;

// Writes the digits of a nonzero `integer` so that they end at `end`, with a ","
// between each group of three counted from the right when the field has commas;
// returns where they begin.
inline char* writeIntegerBefore(char* end, std::uint64_t integer, bool commas) {
  for (int written = 0; integer != 0; ++written, integer /= 10) {
    if (commas && written > 0 && written % 3 == 0) *--end = ',';
    *--end = static_cast<char>('0' + integer % 10);
  }
  return end;
}

// Writes the numeric field over the copy of its picture at `text` from `scaled`, the
// value rounded to the field's places as one whole number; false with nothing written
// for one that needs more places than the field has (the "%" forms), which the general
// rule takes. A value that fits takes exactly the field's width: the fill is put first,
// then the value is written over it from the field's right end.
inline bool fillScaled(char* text, const NumericField& field, const digits::ScaledWhole& scaled) {
  const std::uint64_t unit = kPowersOfTen[field.decimals];
  const std::uint64_t integer = scaled.scaled / unit;
  const std::uint64_t fitsBelow = field.fitsBelow[scaled.negative ? 1 : 0];
  if (integer >= fitsBelow) return false;
  char* at = text + field.end;
  std::memset(text + field.begin, field.asteriskFill ? '*' : ' ', field.end - field.begin);
  if (field.point) {
    at -= field.decimals;
    digits::writeDigits(at, scaled.scaled % unit, field.decimals);
    *--at = '.';
  }
  if (integer != 0) {
    at = writeIntegerBefore(at, integer, field.commas);
  } else if (fitsBelow > 1) {  // an integer part of 0 shows as "0" where a fill position is free
    *--at = '0';
  }
  if (field.dollar) *--at = '$';
  if (scaled.negative) *--at = '-';
  return true;
}

// The same from the value itself, when it is one whole number of the field's places
// (digits::scaledWhole), which the amounts and check numbers of a register are; false
// with nothing written for any other value, which the general rule takes.
inline bool fillWholeNumber(char* text, const NumericField& field, const long double& value) {
  digits::ScaledWhole scaled;
  return digits::scaledWhole(value, field.decimals, scaled) && fillScaled(text, field, scaled);
}

// The picture for any value by the general rule (format_picture.cpp): the common
// values never come here.
// Appends to `out` as formatPicture does.
void appendByRule(std::string& out, std::string_view picture, const NumericField& field, const long double& value);

}  // namespace lb::picture_writing
