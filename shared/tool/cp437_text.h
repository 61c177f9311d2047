// Text between the suite's files (code page 437, one byte a character) and UTF-8, each way once.
#pragma once

#include <string>
#include <string_view>

namespace lb::tool {

// What the bytes are: a field of a record or line, or a whole text such as a report.
enum class Cp437Source { Field, WholeText };

// The bytes in UTF-8, each byte above 127 as the screen's glyph for it.
// A field (the default): the control bytes 0 to 31 and 127 (a field past the end of its
// file holds zero bytes, a line break typed by mistake) become blanks: they are no text,
// whatever glyph the screen draws for them. 255 is a blank too, as the screen shows it.
// A whole text: the bytes below 128 stay as they are, since its line ends, form feeds
// and tabs are its structure, and 255 is the code page's no-break space (U+00A0).
std::string utf8FromCp437(std::string_view cp437, Cp437Source source = Cp437Source::Field);
// The same with the blanks at the end (a field's padding) dropped; those in front stay.
std::string fieldText(std::string_view cp437);

struct Cp437Text {
  std::string bytes;
  bool lossy = false;  // a character the code page has not (or a byte that is not UTF-8) became "?"
};

// UTF-8 text (an input's field) in code page 437, read by decodeUtf8. Control
// characters (tabs, line breaks, 127) become blanks, and blanks at the end are
// dropped: a register field is one line. Every byte that starts no character is one "?".
Cp437Text toCp437(std::string_view utf8);

}  // namespace lb::tool
