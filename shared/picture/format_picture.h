// Renders one value through a report picture such as " $$#####,.##" or "\      \ -".
#pragma once

#include <string>
#include <string_view>

namespace lb {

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
// returned unchanged.
std::string formatPicture(std::string_view picture, long double value);

// String field: a backslash, zero or more blanks, a backslash; W is the blanks plus 2.
// The first W characters of the text, a shorter one padded with blanks to W.
// A picture without a string field is returned unchanged.
std::string formatPicture(std::string_view picture, std::string_view text);

// The same texts appended to `out`: a report line is built piece by piece in one
// string kept from line to line, with no string made for each piece.
// The value is read where it lies, not copied for the call.
void appendPicture(std::string& out, std::string_view picture, const long double& value);
void appendPicture(std::string& out, std::string_view picture, std::string_view text);

}  // namespace lb
