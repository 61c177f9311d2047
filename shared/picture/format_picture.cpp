// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/picture/decimal_digits.h"
#include "shared/picture/number_text.h"

namespace lb {
namespace {

using digits::kDigitPairs;
using digits::kPowersOfTen;

// The pieces of a report line are a few characters long, and a library call to move
// one costs more than the move: up to 32 characters are moved with fixed-size moves,
// two overlapping ones covering every length of their range.
template <std::size_t N>
void moveOverlapping(char* out, const char* from, std::size_t n) {
  char head[N];
  char tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + n - N, N);
  std::memcpy(out, head, N);
  std::memcpy(out + n - N, tail, N);
}

void putText(char* out, const char* from, std::size_t n) {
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

// The length of `digits` integer digits once grouped: a "," between each group of three.
int groupedLength(int digits) { return digits == 0 ? 0 : digits + (digits - 1) / 3; }

// ---- The field filled from a whole number of its places --------------------------

// ",000" to ",999": a group of three digits with the comma in front of it, written
// with one move.
constexpr std::array<std::array<char, 4>, 1000> kCommaGroups = [] {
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
  const auto putPair = [&end](std::uint64_t pair) {
    end -= 2;
    std::memcpy(end, kDigitPairs.data() + 2 * pair, 2);
  };
  if (commas) {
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
  } else {
    for (; integer >= 100; integer /= 100) putPair(integer % 100);
  }
  if (integer >= 10) {
    putPair(integer);
  } else {
    *--end = static_cast<char>('0' + integer);
  }
  return end;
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

// The field's places known when the code is made: 0, 1 and 2 (whole numbers, check
// numbers and amounts) have a function each, which divides by a constant and writes
// a fixed count of decimals; kAnyPlaces reads them from the field.
constexpr int kAnyPlaces = -1;

template <int kPlaces>
int placesOf(const NumericField& field) {
  if constexpr (kPlaces == kAnyPlaces) {
    return field.decimals;
  } else {
    return kPlaces;
  }
}

// Where a picture's text goes: appended to a string (the string grows once, by the
// picture's length), or written at a caller's buffer. `copy` puts the picture's own
// text there and returns where it begins, for its field to be written over.
struct AppendTo {
  std::string& out;
  char* copy(std::string_view picture) const {
    const std::size_t start = out.size();
    out += picture;
    return out.data() + start;
  }
};

struct WriteAt {
  char* out;
  char* copy(std::string_view picture) const {
    putText(out, picture.data(), picture.size());
    return out;
  }
};

// The picture with its field filled from the value rounded to the field's places as
// one whole number, put at `destination`; null with nothing put when the value is not
// one of those (digits::scaledWhole) or needs more places than the field has (the
// "%" forms). Returns where the picture's text begins.
//
// A value that fits takes exactly the field's width, so the result is as long as the
// picture: the picture is copied once, its literal parts already in place, and the
// field is written over from its right end.
template <int kPlaces, class Destination>
char* putWholeOfPlaces(const Destination& destination, std::string_view picture, const NumericField& field,
                       const long double& value) {
  const int places = placesOf<kPlaces>(field);
  digits::ScaledWhole scaled;
  if (!digits::scaledWhole(value, places, scaled)) return nullptr;
  const std::uint64_t unit = kPowersOfTen[places];
  const std::uint64_t integer = scaled.scaled / unit;
  const std::uint64_t fraction = scaled.scaled % unit;
  const std::uint64_t fitsBelow = field.fitsBelow[scaled.negative ? 1 : 0];
  if (integer >= fitsBelow) return nullptr;
  char* const text = destination.copy(picture);
  char* const begin = text + field.begin;
  char* at = text + field.end;
  fillField(begin, field.end - field.begin, field.asteriskFill ? '*' : ' ');
  if (places > 0) {
    at -= places;
    digits::writeDigits(at, fraction, places);
  }
  if (field.point) *--at = '.';
  if (integer != 0) {
    at = writeIntegerBefore(at, integer, field.commas);
  } else if (fitsBelow > 1) {  // an integer part of 0 shows as "0" where a fill position is free
    *--at = '0';
  }
  if (field.dollar) *--at = '$';
  if (scaled.negative) *--at = '-';
  return text;
}

template <class Destination>
char* putWholeNumber(const Destination& destination, std::string_view picture, const NumericField& field,
                     const long double& value) {
  switch (field.decimals) {
    case 0:
      return putWholeOfPlaces<0>(destination, picture, field, value);
    case 1:
      return putWholeOfPlaces<1>(destination, picture, field, value);
    case 2:
      return putWholeOfPlaces<2>(destination, picture, field, value);
    default:
      return putWholeOfPlaces<kAnyPlaces>(destination, picture, field, value);
  }
}

// The string field: the text, cut to the field's width, written over the copy of the
// picture; what it leaves of the field is blanks but for the backslashes, which
// become blanks too. Report lines show a payee and a date this way.
template <class Destination>
char* putStringPicture(const Destination& destination, std::string_view picture, std::size_t open,
                       std::size_t close, std::string_view text) {
  char* const copy = destination.copy(picture);
  char* const begin = copy + open;
  const std::size_t width = close - open + 1;
  const std::size_t shown = std::min(text.size(), width);
  putText(begin, text.data(), shown);
  if (shown < width) {
    begin[width - 1] = ' ';
    begin[0] = shown == 0 ? ' ' : begin[0];
  }
  return copy;
}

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
  if (digits.size() > 1) text += "." + digits.substr(1);
  std::string exponentDigits = std::to_string(std::labs(exponent));
  if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
  return text + "E" + (exponent < 0 ? "-" : "+") + exponentDigits;
}

// The field for any value: fill and the digits, the "%" of a value that needs more
// places than the field has, or the exponential form when it needs 5 or more.
void appendAnyField(std::string& out, const NumericField& field, const RoundedDecimal& rounded) {
  const int integerLength = field.commas ? groupedLength(static_cast<int>(rounded.integer.size()))
                                         : static_cast<int>(rounded.integer.size());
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

// The picture for any value. Kept out of the caller: the common values never come here.
[[gnu::noinline]] void appendByRule(std::string& out, std::string_view picture, const NumericField& field,
                                    const long double& value) {
  out += picture.substr(0, field.begin);
  appendAnyField(out, field, roundDecimal(value, field.decimals));
  out += picture.substr(field.end);
}

[[gnu::noinline]] char* putByRule(char* out, std::string_view picture, const NumericField& field,
                                   const long double& value) {
  std::string text;
  appendByRule(text, picture, field, value);
  putText(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

std::string formatPicture(const Picture& picture, long double value) {
  std::string out;
  appendPicture(out, picture, value);
  return out;
}

std::string formatPicture(const Picture& picture, std::string_view text) {
  std::string out;
  appendPicture(out, picture, text);
  return out;
}

void appendPicture(std::string& out, const Picture& parsed, const long double& value) {
  const std::string_view picture = parsed.text_;
  if (!parsed.numeric_) {
    out += picture;
    return;
  }
  // Amounts and check numbers of the sizes a register holds: every line of a report
  // shows some.
  if (putWholeNumber(AppendTo{out}, picture, parsed.field_, value) != nullptr) return;
  appendByRule(out, picture, parsed.field_, value);
}

void appendPicture(std::string& out, const Picture& parsed, std::string_view text) {
  if (!parsed.string_) {
    out += parsed.text_;
    return;
  }
  putStringPicture(AppendTo{out}, parsed.text_, parsed.stringOpen_, parsed.stringClose_, text);
}

char* putPicture(char* out, const Picture& parsed, const long double& value) {
  const std::string_view picture = parsed.text_;
  if (!parsed.numeric_) {
    putText(out, picture.data(), picture.size());
    return out + picture.size();
  }
  if (putWholeNumber(WriteAt{out}, picture, parsed.field_, value) != nullptr) return out + picture.size();
  return putByRule(out, picture, parsed.field_, value);
}

char* putPicture(char* out, const Picture& parsed, std::string_view text) {
  const std::string_view picture = parsed.text_;
  if (!parsed.string_) {
    putText(out, picture.data(), picture.size());
  } else {
    putStringPicture(WriteAt{out}, picture, parsed.stringOpen_, parsed.stringClose_, text);
  }
  return out + picture.size();
}

}  // namespace lb
