// Renders one value through a report picture such as " $$#####,.##" or "\      \ -".
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/picture/numeric_field.h"
#include "shared/picture/picture_number.h"
#include "shared/picture/picture_writing.h"

namespace lb {

// A report picture parsed once: where its one field lies and what the field asks for.
// Each report names its pictures as constants (constexpr Picture kAmount{" $$#####,.##"};),
// so a report line costs no parsing. The text is viewed, not copied: it must outlive
// the picture (a literal does).
class Picture {
 public:
  constexpr Picture(std::string_view text) : text_(text) {  // NOLINT: a literal reads as its picture
    findNumericField();
    findStringField();
  }

  constexpr Picture(const char* text) : Picture(std::string_view(text)) {}  // NOLINT
  // A picture made for one call from a text kept elsewhere (tests, tools).
  Picture(const std::string& text) : Picture(std::string_view(text)) {}  // NOLINT

  constexpr std::string_view text() const { return text_; }
  // The field, for the writers below.
  constexpr bool hasNumericField() const { return numeric_; }
  constexpr const NumericField& numericField() const { return field_; }
  constexpr bool hasStringField() const { return string_; }
  constexpr std::size_t stringOpen() const { return stringOpen_; }    // its opening backslash
  constexpr std::size_t stringClose() const { return stringClose_; }  // its closing backslash

 private:
  constexpr int startMarkerAt(std::size_t at) {
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("**$")) {
      field_.asteriskFill = field_.dollar = true;
      return 3;
    }
    if (rest.starts_with("**")) {
      field_.asteriskFill = true;
      return 2;
    }
    if (rest.starts_with("$$")) {
      field_.dollar = true;
      return 2;
    }
    if (rest.starts_with("#") || rest.starts_with(".#")) return 0;
    return -1;
  }
  constexpr void findNumericField() {
    for (std::size_t at = 0; at < text_.size(); ++at) {
      const int marker = startMarkerAt(at);
      if (marker < 0) continue;
      numeric_ = true;
      field_.begin = at;
      field_.leading = marker;
      std::size_t pos = at + static_cast<std::size_t>(marker);
      for (; pos < text_.size() && (text_[pos] == '#' || text_[pos] == ','); ++pos) {
        if (text_[pos] == ',') field_.commas = true;
        ++field_.leading;
      }
      if (pos < text_.size() && text_[pos] == '.') {
        field_.point = true;
        for (++pos; pos < text_.size() && text_[pos] == '#'; ++pos) ++field_.decimals;
      }
      field_.end = pos;
      field_.fitsBelow[0] = integersThatFit(field_.leading - (field_.dollar ? 1 : 0));
      field_.fitsBelow[1] = integersThatFit(field_.leading - (field_.dollar ? 1 : 0) - 1);
      return;
    }
  }
  // 10 to the power of the most integer digits that `positions` hold (with their
  // commas when the field has them); 0 when not even an integer part of 0 fits.
  constexpr std::uint64_t integersThatFit(int positions) const {
    if (positions < 0) return 0;
    std::uint64_t below = 1;
    for (int digits = 1; digits <= 19; ++digits) {
      const int length = field_.commas ? digits + (digits - 1) / 3 : digits;
      if (length > positions) break;
      below = digits == 19 ? UINT64_MAX : below * 10;
    }
    return below;
  }
  constexpr void findStringField() {
    for (std::size_t at = text_.find('\\'); at != std::string_view::npos; at = text_.find('\\', at + 1)) {
      const std::size_t close = text_.find_first_not_of(' ', at + 1);
      if (close != std::string_view::npos && text_[close] == '\\') {
        string_ = true;
        stringOpen_ = at;
        stringClose_ = close;
        return;
      }
    }
  }

  std::string_view text_;
  bool numeric_ = false;
  NumericField field_;
  // The string field: its opening and closing backslash.
  bool string_ = false;
  std::size_t stringOpen_ = 0;
  std::size_t stringClose_ = 0;
};

// A picture is literal text, one field, literal text; the literal parts are copied
// unchanged, whatever characters they hold.
//
// Numeric field: an optional start marker "$$" (dollar sign), "**" (asterisk fill) or
// "**$" (both), then "#" and "," positions, then optionally "." and the "#" decimal
// places (a point right after the positions belongs to the field, with or without
// decimals). The field starts at the first marker, "#", or "." followed by "#".
// L counts the marker's positions and every "#" and "," before the point; D counts
// the "#" after it; a "," before the point groups the integer digits by three.
// The magnitude is rounded to D places (roundDecimal). N is the integer digits (with
// their commas), plus 1 for a dollar sign, plus 1 for a negative value (a negative
// that rounds to zero included).
//  - N <= L: L - N fill characters (blank or "*"), "-", "$", the integer digits, then
//    "." and the decimals when the field has a point. An integer part of 0 shows as
//    "0" in place of one fill character when there is one: $0.50, 0.00 for " ##.##".
//  - N > L by 1 to 4: "%", "-", "$", the digits and decimals, without fill.
//  - N > L by 5 or more: "%", "-", "$", then the rounded value's significant digits in
//    exponential form: one digit, "." and the rest when there is a rest (trailing
//    zeros dropped), "E", the exponent's sign and at least two exponent digits.
//    1234567890 through " $$#####,.##" gives " %$1.23456789E+09".
// The picture has one field of the kind its value needs; one without such a field is
// appended unchanged.
//
// The text is appended to `out`: a report line is built piece by piece in one string
// kept from line to line.
//
// Inline: the picture is copied and its field filled from the value as one whole
// number of its places, for the amounts and check numbers that every report line shows
// (the general rule for each of them costs a report on a full register milliseconds);
// any other value takes the general rule, out of line. The value is read where it
// lies, not copied for the call.
inline void formatPicture(std::string& out, const Picture& picture, const long double& value) {
  const std::size_t start = out.size();
  out += picture.text();
  if (!picture.hasNumericField() ||
      picture_writing::fillWholeNumber(out.data() + start, picture.numericField(), value)) {
    return;
  }
  out.resize(start);
  picture_writing::appendByRule(out, picture.text(), picture.numericField(), value);
}

// The same for a number whose rounding may be known already (PictureNumber): the
// field is filled from it when it is, and from the value as above when it is not.
inline void formatPicture(std::string& out, const Picture& picture, const PictureNumber& number) {
  if (digits::ScaledWhole scaled;
      picture.hasNumericField() && number.scaledAt(picture.numericField().decimals, scaled)) {
    const std::size_t start = out.size();
    out += picture.text();
    if (picture_writing::fillScaled(out.data() + start, picture.numericField(), scaled)) return;
    out.resize(start);
  }
  formatPicture(out, picture, number.value);
}

namespace picture_writing {

// Writes the string field over the copy of its picture at `copy`: the field,
// backslashes included, is the text cut or padded with blanks to its width.
inline void fillStringField(char* copy, const Picture& picture, std::string_view text) {
  char* const field = copy + picture.stringOpen();
  const std::size_t width = picture.stringClose() - picture.stringOpen() + 1;
  const std::size_t shown = std::min(text.size(), width);
  if (shown != 0) std::memcpy(field, text.data(), shown);
  std::memset(field + shown, ' ', width - shown);
}

}  // namespace picture_writing

// String field: a backslash, zero or more blanks, a backslash; W is the blanks plus 2.
// The first W characters of the text, a shorter one padded with blanks to W, appended
// to `out` (the text must not lie in `out` itself). A picture without a string field
// is appended unchanged.
inline void formatPicture(std::string& out, const Picture& picture, std::string_view text) {
  const std::size_t start = out.size();
  out += picture.text();
  if (picture.hasStringField()) picture_writing::fillStringField(out.data() + start, picture, text);
}

}  // namespace lb
