// Renders numbers and texts through the report pictures.
#include "shared/picture/format_picture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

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

// The length of the integer digits once grouped: a "," between each group of three.
std::size_t groupedLength(std::size_t digits) { return digits == 0 ? 0 : digits + (digits - 1) / 3; }

// Writes the integer digits, with a "," between each group of three counted from the
// right when the field has commas.
char* writeInteger(char* out, const std::string& digits, bool commas) {
  if (!commas) return std::copy(digits.begin(), digits.end(), out);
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

// How the rounded value fills the field: the fill in front, or the "%" of a value that
// needs more places than the field has, and in all how many characters it takes.
struct FieldLayout {
  int fill = 0;
  bool zeroShown = false;     // "0" in place of one fill character for an integer part of 0
  bool overflow = false;      // "%" in front
  bool exponential = false;   // 5 or more places short: the exponential form
  std::size_t length = 0;     // the field's characters, when not exponential
};

FieldLayout layOut(const NumericField& field, const RoundedDecimal& rounded) {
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
char* writeNumericField(char* out, const NumericField& field, const RoundedDecimal& rounded,
                        const FieldLayout& layout) {
  out = std::fill_n(out, layout.fill, field.asteriskFill ? '*' : ' ');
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
    out = std::copy(rounded.fraction.begin(), rounded.fraction.end(), out);
  }
  return out;
}

// The picture with the field in exponential form.
std::string withExponentialField(std::string_view picture, const NumericField& field,
                                 const RoundedDecimal& rounded) {
  std::string out(picture.substr(0, field.begin));
  out += '%';
  if (rounded.negative) out += '-';
  if (field.dollar) out += '$';
  out += exponentialDigits(rounded);
  out += picture.substr(field.end);
  return out;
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

// What was found in the last few pictures, by their text: a report formats the same
// handful of pictures for every record, and looking the text up is cheaper than
// finding the field in it again.
template <typename Field>
class FieldCache {
 public:
  template <typename Find>
  Field find(std::string_view picture, Find findField) {
    for (const Entry& entry : entries_) {
      if (entry.used && entry.picture == picture) return entry.field;
    }
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    entry.picture.assign(picture);
    entry.field = findField(picture);
    entry.used = true;
    return entry.field;
  }

 private:
  struct Entry {
    std::string picture;
    Field field{};
    bool used = false;
  };
  std::array<Entry, 8> entries_{};
  std::size_t next_ = 0;
};

std::optional<NumericField> cachedNumericField(std::string_view picture) {
  thread_local FieldCache<std::optional<NumericField>> cache;
  return cache.find(picture, findNumericField);
}

std::optional<std::pair<std::size_t, std::size_t>> cachedStringField(std::string_view picture) {
  thread_local FieldCache<std::optional<std::pair<std::size_t, std::size_t>>> cache;
  return cache.find(picture, findStringField);
}

}  // namespace

std::string formatPicture(std::string_view picture, long double value) {
  const auto field = cachedNumericField(picture);
  if (!field) return std::string(picture);
  const RoundedDecimal rounded = roundDecimal(value, field->decimals);
  const FieldLayout layout = layOut(*field, rounded);
  if (layout.exponential) return withExponentialField(picture, *field, rounded);
  // The whole text is sized once and written in place: amounts are formatted for
  // every line of a report.
  const std::string_view before = picture.substr(0, field->begin);
  const std::string_view after = picture.substr(field->end);
  std::string out(before.size() + layout.length + after.size(), ' ');
  char* at = std::copy(before.begin(), before.end(), out.data());
  at = writeNumericField(at, *field, rounded, layout);
  std::copy(after.begin(), after.end(), at);
  return out;
}

std::string formatPicture(std::string_view picture, std::string_view text) {
  const auto field = cachedStringField(picture);
  if (!field) return std::string(picture);
  const auto [open, close] = *field;
  const std::size_t width = close - open + 1;
  // The field is as wide as the text it replaces, so the picture is copied once and
  // the field written over it: report lines show a payee and a date this way.
  const std::string_view shown = text.substr(0, width);
  std::string out(picture);
  const auto fieldStart = out.begin() + static_cast<std::ptrdiff_t>(open);
  std::fill(std::copy(shown.begin(), shown.end(), fieldStart),
            fieldStart + static_cast<std::ptrdiff_t>(width), ' ');
  return out;
}

}  // namespace lb
