// Text placed in the chart's SVG and HTML: valid UTF-8 with the markup characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace lb::chart_image {

// UTF-8 text (a heading given on the command line) as markup character data or an
// attribute value: "&", "<", ">", '"' and "'" become entities; bytes that are not valid
// UTF-8 become U+FFFD and control characters a blank, so the document stays well formed
// whatever the text holds.
std::string markupText(std::string_view utf8);

// A text of the suite's files (code page 437) in UTF-8, not yet escaped; control bytes
// become blanks.
std::string fileUtf8Text(std::string_view cp437);

// A text of the suite's files (code page 437: a label, a name, a date) the same way,
// whole (a date's blanks are the date's, as LBGRAPH shows them); control bytes, 127
// among them, become blanks (utf8FromCp437).
std::string fileMarkupText(std::string_view cp437);

// The characters of UTF-8 text, as a user counts them (a byte that is not valid UTF-8
// counts as one).
std::size_t characterCount(std::string_view utf8);

}  // namespace lb::chart_image
