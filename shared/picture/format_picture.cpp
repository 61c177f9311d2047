// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <algorithm>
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
void putFill(char* out, char c, std::size_t n) {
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

// The rounded value split at the point: its integer part and its `decimals` fraction
// digits. The places of amounts and check numbers divide by a constant.
struct SplitValue {
  std::uint64_t integer = 0;
  std::uint64_t fraction = 0;
};

SplitValue splitAtPoint(std::uint64_t scaled, int decimals) {
  switch (decimals) {
    case 0:
      return {scaled, 0};
    case 1:
      return {scaled / 10, scaled % 10};
    case 2:
      return {scaled / 100, scaled % 100};
    default:
      return {scaled / kPowersOfTen[decimals], scaled % kPowersOfTen[decimals]};
  }
}

// Writes the integer digits (a nonzero `integer` of `count` digits) so that they end
// at `end`, with a "," between each group of three counted from the right when the
// field has commas; returns where they begin.
char* writeIntegerBefore(char* end, std::uint64_t integer, int count, bool commas) {
  if (!commas) {
    end -= count;
    digits::writeDigits(end, integer, count);
    return end;
  }
  for (; integer >= 1000; integer /= 1000) {
    const std::uint64_t group = integer % 1000;
    end -= 3;
    end[0] = static_cast<char>('0' + group / 100);
    std::memcpy(end + 1, kDigitPairs.data() + 2 * (group % 100), 2);
    *--end = ',';
  }
  const int lead = integer >= 100 ? 3 : integer >= 10 ? 2 : 1;
  end -= lead;
  digits::writeDigits(end, integer, lead);
  return end;
}

// The picture with its field filled from the value rounded to the field's places as
// one whole number, appended; false with `out` untouched when the value needs more
// places than the field has (the "%" forms, left to the general rule).
//
// A value that fits takes exactly the field's width, so the result is as long as the
// picture: the picture is appended once, its literal parts already in place, and the
// field is written over from its right end.
bool appendFittingField(std::string& out, std::string_view picture, const NumericField& field,
                        const digits::ScaledWhole& value) {
  const SplitValue split = splitAtPoint(value.scaled, field.decimals);
  const int digitCount = digits::decimalDigitCount(split.integer);
  const int needed = (field.commas ? groupedLength(digitCount) : digitCount) + (field.dollar ? 1 : 0) +
                     (value.negative ? 1 : 0);
  if (needed > field.leading) return false;
  const std::size_t start = out.size();
  out += picture;
  char* const begin = out.data() + start + field.begin;
  char* at = out.data() + start + field.end;
  if (field.decimals > 0) {
    at -= field.decimals;
    digits::writeDigits(at, split.fraction, field.decimals);
  }
  if (field.point) *--at = '.';
  if (split.integer != 0) {
    at = writeIntegerBefore(at, split.integer, digitCount, field.commas);
  } else if (needed < field.leading) {  // an integer part of 0 shows as "0" where a fill position is free
    *--at = '0';
  }
  if (field.dollar) *--at = '$';
  if (value.negative) *--at = '-';
  putFill(begin, field.asteriskFill ? '*' : ' ', static_cast<std::size_t>(at - begin));
  return true;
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
  const NumericField& field = parsed.field_;
  // Amounts and check numbers, of the sizes a register holds, are whole numbers of
  // the field's places and fit the field: every line of a report shows some.
  if (digits::ScaledWhole scaled; digits::scaledWhole(value, field.decimals, scaled) &&
                                  appendFittingField(out, picture, field, scaled)) {
    return;
  }
  out += picture.substr(0, field.begin);
  appendAnyField(out, field, roundDecimal(value, field.decimals));
  out += picture.substr(field.end);
}

void appendPicture(std::string& out, const Picture& parsed, std::string_view text) {
  const std::string_view picture = parsed.text_;
  const std::size_t start = out.size();
  out += picture;
  if (!parsed.string_) return;
  // The field is as wide as the text it replaces: the picture is appended once, and
  // the text, cut to the width, is written over the field; what it leaves of the
  // field is blanks but for the backslashes. Report lines show a payee and a date
  // this way.
  char* const begin = out.data() + start + parsed.stringOpen_;
  const std::size_t width = parsed.stringClose_ - parsed.stringOpen_ + 1;
  const std::size_t shown = std::min(text.size(), width);
  putText(begin, text.data(), shown);
  if (shown < width) {
    begin[width - 1] = ' ';
    begin[0] = shown == 0 ? ' ' : begin[0];
  }
}

}  // namespace lb
