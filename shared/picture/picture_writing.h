// The writers behind format_picture.h that every report line runs: a numeric field
// filled from a whole number of its places, and the string field. They are inline so
// that a report's constant pictures fold into the code that fills them: the places,
// the markers and the width of each field are known where the line is built.
// Reached through format_picture.h; not for direct use outside shared/picture.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/picture/decimal_digits.h"
#include "shared/picture/numeric_field.h"

namespace lb::picture_writing {

using digits::kPowersOfTen;

// The pieces of a report line are a few characters long, and a library call to move
// one costs more than the move: up to 32 characters are moved with fixed-size moves,
// two overlapping ones covering every length of their range.
template <std::size_t N>
inline void moveOverlapping(char* out, const char* from, std::size_t n) {
  char head[N];
  char tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + n - N, N);
  std::memcpy(out, head, N);
  std::memcpy(out + n - N, tail, N);
}

inline void putText(char* out, const char* from, std::size_t n) {
  if (n > 32) {
    std::memcpy(out, from, n);
  } else if (n >= 16) {
    moveOverlapping<16>(out, from, n);
  } else if (n >= 8) {
    moveOverlapping<8>(out, from, n);
  } else if (n >= 4) {
    moveOverlapping<4>(out, from, n);
  } else if (n > 0) {
    out[0] = from[0];
    out[n / 2] = from[n / 2];
    out[n - 1] = from[n - 1];
  }
}

// `n` copies of `c`, the same way: eight at a time, the last eight overlapping.
inline void putFill(char* out, char c, std::size_t n) {
  if (n > 32) {
    std::fill_n(out, n, c);
    return;
  }
  const std::uint64_t eight = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8) std::memcpy(out + at, &eight, 8);
    std::memcpy(out + n - 8, &eight, 8);
  } else if (n >= 4) {
    std::memcpy(out, &eight, 4);
    std::memcpy(out + n - 4, &eight, 4);
  } else if (n > 0) {
    out[0] = c;
    out[n / 2] = c;
    out[n - 1] = c;
  }
}

// ",000" to ",999": a group of three digits with the comma in front of it, written
// with one move.
inline constexpr std::array<std::array<char, 4>, 1000> kCommaGroups = [] {
  std::array<std::array<char, 4>, 1000> groups{};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    groups[i] = {',', static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                 static_cast<char>('0' + i % 10)};
  }
  return groups;
}();

// Writes the digits of a nonzero `integer` so that they end at `end`, with a ","
// between each group of three counted from the right when the field has commas;
// returns where they begin.
inline char* writeIntegerBefore(char* end, std::uint64_t integer, bool commas) {
  if (!commas) return digits::writeWholeBefore(end, integer);
  while (integer >= 1000) {
    const std::uint64_t rest = integer / 1000;
    end -= 4;
    std::memcpy(end, kCommaGroups[integer - rest * 1000].data(), 4);
    integer = rest;
  }
  if (integer >= 100) {
    end -= 3;
    std::memcpy(end, kCommaGroups[integer].data() + 1, 3);
    return end;
  }
  return digits::writeWholeBefore(end, integer);
}

// Fills a field's `width` characters with its fill character before the value is
// written over them: the report pictures' fields are 8 to 16 wide, two moves.
inline void fillField(char* begin, std::size_t width, char fill) {
  if (width < 8 || width > 16) {
    putFill(begin, fill, width);
    return;
  }
  const std::uint64_t eight = 0x0101010101010101ULL * static_cast<unsigned char>(fill);
  std::memcpy(begin, &eight, 8);
  std::memcpy(begin + width - 8, &eight, 8);
}

// How a field's places are known: 0, 1 and 2 (whole numbers, check numbers and
// amounts) when its writer is made, which then divides by a constant and writes a
// fixed count of decimals; kAnyPlaces reads them from the field.
constexpr int kAnyPlaces = -1;

// Writes a numeric field over the copy of its picture at `text`, from the value
// rounded to the field's places as one whole number; false with nothing written when
// the value is not one of those (digits::scaledWhole) or needs more places than the
// field has (the "%" forms), which the general rule takes.
using NumberFiller = bool (*)(char* text, const NumericField& field, const long double& value);

// A NumberFiller made for one kind of field: its places, commas, dollar sign and fill
// are known where the code is made, so each report picture's field is filled by code
// of its own kind, chosen once when the picture is parsed (chooseNumberFiller).
//
// A value that fits takes exactly the field's width, so the result is as long as the
// picture: the field's fill is put first, then the value is written over it from the
// field's right end.
template <int kPlaces, bool kCommas, bool kDollar, bool kAsterisks>
bool fillWholeNumber(char* text, const NumericField& field, const long double& value) {
  const int places = kPlaces == kAnyPlaces ? field.decimals : kPlaces;
  digits::ScaledWhole scaled;
  if (!digits::scaledWhole(value, places, scaled)) return false;
  const std::uint64_t unit = kPowersOfTen[places];
  const std::uint64_t integer = scaled.scaled / unit;
  const std::uint64_t fraction = scaled.scaled % unit;
  const std::uint64_t fitsBelow = field.fitsBelow[scaled.negative ? 1 : 0];
  if (integer >= fitsBelow) return false;
  char* const begin = text + field.begin;
  char* at = text + field.end;
  fillField(begin, field.end - field.begin, kAsterisks ? '*' : ' ');
  if (places > 0) {
    at -= places;
    digits::writeDigits(at, fraction, places);
  }
  if (kPlaces > 0 || field.point) *--at = '.';  // a field with places has its point
  if (integer != 0) {
    at = writeIntegerBefore(at, integer, kCommas);
  } else if (fitsBelow > 1) {  // an integer part of 0 shows as "0" where a fill position is free
    *--at = '0';
  }
  if (kDollar) *--at = '$';
  if (scaled.negative) *--at = '-';
  return true;
}

template <int kPlaces, bool kCommas, bool kDollar>
constexpr NumberFiller fillerWithFill(bool asterisks) {
  return asterisks ? &fillWholeNumber<kPlaces, kCommas, kDollar, true> : &fillWholeNumber<kPlaces, kCommas, kDollar, false>;
}

template <int kPlaces, bool kCommas>
constexpr NumberFiller fillerWithDollar(bool dollar, bool asterisks) {
  return dollar ? fillerWithFill<kPlaces, kCommas, true>(asterisks) : fillerWithFill<kPlaces, kCommas, false>(asterisks);
}

template <int kPlaces>
constexpr NumberFiller fillerWithPlaces(const NumericField& field) {
  return field.commas ? fillerWithDollar<kPlaces, true>(field.dollar, field.asteriskFill)
                      : fillerWithDollar<kPlaces, false>(field.dollar, field.asteriskFill);
}

// The NumberFiller of the field's kind.
constexpr NumberFiller chooseNumberFiller(const NumericField& field) {
  switch (field.decimals) {
    case 0:
      return fillerWithPlaces<0>(field);
    case 1:
      return fillerWithPlaces<1>(field);
    case 2:
      return fillerWithPlaces<2>(field);
    default:
      return fillerWithPlaces<kAnyPlaces>(field);
  }
}

// Writes a string field over the copy of its picture at `text`: the text, cut to the
// field's width; what it leaves of the field is blanks but for the backslashes, which
// become blanks too. Report lines show a payee and a date this way.
inline void fillString(char* text, std::size_t open, std::size_t close, std::string_view shownText) {
  char* const begin = text + open;
  const std::size_t width = close - open + 1;
  const std::size_t shown = std::min(shownText.size(), width);
  putText(begin, shownText.data(), shown);
  if (shown < width) {
    begin[width - 1] = ' ';
    begin[0] = shown == 0 ? ' ' : begin[0];
  }
}

// The picture for any value by the general rule (format_picture.cpp): the common
// values never come here.
void appendByRule(std::string& out, std::string_view picture, const NumericField& field, const long double& value);
char* putByRule(char* out, std::string_view picture, const NumericField& field, const long double& value);

}  // namespace lb::picture_writing
