// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/picture/number_text.h"

namespace lb {
namespace {

// The numeric field of a picture as the writers below read it.
struct NumericField {
  std::size_t begin = 0;
  std::size_t end = 0;
  int leading = 0;    // L
  int decimals = 0;   // D
  bool point = false;
  bool dollar = false;
  bool asteriskFill = false;
  bool commas = false;
};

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

char* putText(char* out, std::string_view text) {
  const char* const from = text.data();
  const std::size_t n = text.size();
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
  return out + n;
}

// `n` copies of `c`, the same way: eight at a time, the last eight overlapping.
char* putFill(char* out, char c, std::size_t n) {
  if (n > 32) return std::fill_n(out, n, c);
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
  return out + n;
}

// The length of the integer digits once grouped: a "," between each group of three.
std::size_t groupedLength(std::size_t digits) { return digits == 0 ? 0 : digits + (digits - 1) / 3; }

// Writes the integer digits, with a "," between each group of three counted from the
// right when the field has commas.
char* writeInteger(char* out, std::string_view digits, bool commas) {
  if (!commas) return putText(out, digits);
  std::size_t groupLeft = digits.size() % 3 == 0 ? 3 : digits.size() % 3;  // the first group
  for (const char digit : digits) {
    if (groupLeft == 0) {
      *out++ = ',';
      groupLeft = 3;
    }
    *out++ = digit;
    --groupLeft;
  }
  return out;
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

// The rounded value's parts as the field writes them: from the digits held in
// place (most values) or from roundDecimal's strings.
struct RoundedView {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
};

// How the rounded value fills the field: the fill in front, or the "%" of a value that
// needs more places than the field has, and in all how many characters it takes.
struct FieldLayout {
  int fill = 0;
  bool zeroShown = false;     // "0" in place of one fill character for an integer part of 0
  bool overflow = false;      // "%" in front
  bool exponential = false;   // 5 or more places short: the exponential form
  std::size_t length = 0;     // the field's characters, when not exponential
};

FieldLayout layOut(const NumericField& field, const RoundedView& rounded) {
  const std::size_t integerLength =
      field.commas ? groupedLength(rounded.integer.size()) : rounded.integer.size();
  const int needed = static_cast<int>(integerLength) + (field.dollar ? 1 : 0) + (rounded.negative ? 1 : 0);
  FieldLayout layout;
  if (needed <= field.leading) {
    layout.fill = field.leading - needed;
    layout.zeroShown = rounded.integer.empty() && layout.fill > 0;
    if (layout.zeroShown) --layout.fill;
  } else {
    layout.overflow = true;
    layout.exponential = needed - field.leading > 4;
  }
  layout.length = static_cast<std::size_t>(layout.fill + needed) + (layout.overflow ? 1 : 0) +
                  (layout.zeroShown ? 1 : 0) + (field.point ? 1 + rounded.fraction.size() : 0);
  return layout;
}

// Writes the field (not in exponential form): fill or "%", sign, dollar sign, integer
// digits, point and decimals.
char* writeNumericField(char* out, const NumericField& field, const RoundedView& rounded,
                        const FieldLayout& layout) {
  out = putFill(out, field.asteriskFill ? '*' : ' ', static_cast<std::size_t>(layout.fill));
  if (layout.overflow) *out++ = '%';
  if (rounded.negative) *out++ = '-';
  if (field.dollar) *out++ = '$';
  if (layout.zeroShown) {
    *out++ = '0';
  } else {
    out = writeInteger(out, rounded.integer, field.commas);
  }
  if (field.point) {
    *out++ = '.';
    out = putText(out, rounded.fraction);
  }
  return out;
}

// The picture with the field in exponential form, appended.
void appendExponentialField(std::string& out, std::string_view picture, const NumericField& field,
                            const RoundedDecimal& rounded) {
  out += picture.substr(0, field.begin);
  out += '%';
  if (rounded.negative) out += '-';
  if (field.dollar) out += '$';
  out += exponentialDigits(rounded);
  out += picture.substr(field.end);
}

// Texts up to this length are put together on the stack before they are appended.
constexpr std::size_t kShortText = 128;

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
  const NumericField fieldValue{parsed.numericBegin_, parsed.numericEnd_, parsed.leading_, parsed.decimals_,
                                parsed.point_,        parsed.dollar_,     parsed.asteriskFill_, parsed.commas_};
  const NumericField* const field = &fieldValue;
  // The digits are rounded in place when they can be; roundDecimal's strings only
  // for the rest.
  RoundedDigits digits;
  RoundedDecimal general;
  RoundedView rounded;
  if (roundDecimalDigits(value, field->decimals, digits)) {
    rounded = {digits.negative, std::string_view(digits.integer, static_cast<std::size_t>(digits.integerLength)),
               std::string_view(digits.fraction, static_cast<std::size_t>(digits.fractionLength))};
  } else {
    general = roundDecimal(value, field->decimals);
    rounded = {general.negative, general.integer, general.fraction};
  }
  const FieldLayout layout = layOut(*field, rounded);
  if (layout.exponential) {
    const RoundedDecimal decimal{rounded.negative, std::string(rounded.integer), std::string(rounded.fraction)};
    appendExponentialField(out, picture, *field, decimal);
    return;
  }
  // The whole text is written in one piece and appended once: amounts are formatted
  // for every line of a report. A short one (every report picture) is built on the
  // stack.
  const std::string_view before = picture.substr(0, field->begin);
  const std::string_view after = picture.substr(field->end);
  const std::size_t length = before.size() + layout.length + after.size();
  const auto write = [&](char* begin) {
    char* at = putText(begin, before);
    at = writeNumericField(at, *field, rounded, layout);
    putText(at, after);
  };
  if (length <= kShortText) {
    char text[kShortText];
    write(text);
    out.append(text, length);
    return;
  }
  const std::size_t start = out.size();
  out.resize(start + length);
  write(out.data() + start);
}

void appendPicture(std::string& out, const Picture& parsed, std::string_view text) {
  const std::string_view picture = parsed.text_;
  if (!parsed.string_) {
    out += picture;
    return;
  }
  const std::size_t open = parsed.stringOpen_;
  const std::size_t close = parsed.stringClose_;
  const std::size_t width = close - open + 1;
  // The field is as wide as the text it replaces: the literal parts around it, the
  // text cut or padded with blanks to the width. Report lines show a payee and a
  // date this way.
  const std::string_view shown = text.substr(0, width);
  const std::string_view before = picture.substr(0, open);
  const std::string_view after = picture.substr(close + 1);
  if (picture.size() <= kShortText) {  // built on the stack and appended once
    char line[kShortText];
    char* at = putText(line, before);
    at = putText(at, shown);
    at = putFill(at, ' ', width - shown.size());
    at = putText(at, after);
    out.append(line, static_cast<std::size_t>(at - line));
    return;
  }
  out += before;
  out += shown;
  out.append(width - shown.size(), ' ');
  out += after;
}

}  // namespace lb
