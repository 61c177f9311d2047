// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <cstdlib>
#include <optional>

#include "shared/picture/number_text.h"

namespace lb {
namespace {

// Where the numeric field lies in a picture and what it asks for.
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

// The length of the start marker at `at`, or -1 when no numeric field starts there.
int startMarkerAt(std::string_view picture, std::size_t at, NumericField& field) {
  const std::string_view rest = picture.substr(at);
  if (rest.starts_with("**$")) {
    field.asteriskFill = field.dollar = true;
    return 3;
  }
  if (rest.starts_with("**")) {
    field.asteriskFill = true;
    return 2;
  }
  if (rest.starts_with("$$")) {
    field.dollar = true;
    return 2;
  }
  if (rest.starts_with("#") || rest.starts_with(".#")) return 0;
  return -1;
}

std::optional<NumericField> findNumericField(std::string_view picture) {
  for (std::size_t at = 0; at < picture.size(); ++at) {
    NumericField field;
    const int marker = startMarkerAt(picture, at, field);
    if (marker < 0) continue;
    field.begin = at;
    field.leading = marker;
    std::size_t pos = at + static_cast<std::size_t>(marker);
    for (; pos < picture.size() && (picture[pos] == '#' || picture[pos] == ','); ++pos) {
      if (picture[pos] == ',') field.commas = true;
      ++field.leading;
    }
    if (pos < picture.size() && picture[pos] == '.') {
      field.point = true;
      for (++pos; pos < picture.size() && picture[pos] == '#'; ++pos) ++field.decimals;
    }
    field.end = pos;
    return field;
  }
  return std::nullopt;
}

// Integer digits with a "," between each group of three, counted from the right.
std::string groupThousands(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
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

std::string renderNumericField(const NumericField& field, long double value) {
  const RoundedDecimal rounded = roundDecimal(value, field.decimals);
  std::string integer = field.commas ? groupThousands(rounded.integer) : rounded.integer;
  const std::string sign = rounded.negative ? "-" : "";
  const std::string dollar = field.dollar ? "$" : "";
  const std::string decimals = field.point ? "." + rounded.fraction : "";
  const int needed = static_cast<int>(integer.size() + dollar.size() + sign.size());

  if (needed <= field.leading) {
    int fill = field.leading - needed;
    if (integer.empty() && fill > 0) {
      --fill;
      integer = "0";
    }
    const char fillChar = field.asteriskFill ? '*' : ' ';
    return std::string(static_cast<std::size_t>(fill), fillChar) + sign + dollar + integer +
           decimals;
  }
  if (needed - field.leading <= 4) return "%" + sign + dollar + integer + decimals;
  return "%" + sign + dollar + exponentialDigits(rounded);
}

// The string field's first and last backslash, if the picture has one.
std::optional<std::pair<std::size_t, std::size_t>> findStringField(std::string_view picture) {
  for (std::size_t at = picture.find('\\'); at != std::string_view::npos;
       at = picture.find('\\', at + 1)) {
    const std::size_t close = picture.find_first_not_of(' ', at + 1);
    if (close != std::string_view::npos && picture[close] == '\\') {
      return std::pair{at, close};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string formatPicture(std::string_view picture, long double value) {
  const auto field = findNumericField(picture);
  if (!field) return std::string(picture);
  return std::string(picture.substr(0, field->begin)) + renderNumericField(*field, value) +
         std::string(picture.substr(field->end));
}

std::string formatPicture(std::string_view picture, std::string_view text) {
  const auto field = findStringField(picture);
  if (!field) return std::string(picture);
  const auto [open, close] = *field;
  const std::size_t width = close - open + 1;
  std::string shown(text.substr(0, width));
  shown.resize(width, ' ');
  return std::string(picture.substr(0, open)) + shown + std::string(picture.substr(close + 1));
}

}  // namespace lb
