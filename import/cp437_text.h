// Input text (UTF-8) in the register's code page 437, one byte a character.
#pragma once

#include <string>
#include <string_view>

namespace lb::importing {

struct Cp437Text {
  std::string bytes;
  bool lossy = false;  // a character the code page has not (or a byte that is not UTF-8) became "?"
};

// Control characters (tabs, line breaks) become blanks, and blanks at the end (a
// field's padding) are dropped: a register field is one line.
Cp437Text toCp437(std::string_view utf8);

}  // namespace lb::importing
