// Reading UTF-8 one character at a time, strictly: the tools' one decoder of typed and input text.
#pragma once

#include <cstddef>
#include <string_view>

namespace lb::tool {

// A character at the front of UTF-8 text, or none there.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;  // its bytes; 0 when the front byte starts no character
};

// The character at the front of `text` (not empty). Only the shortest form of a code
// point up to U+10FFFF counts: an overlong form, a surrogate (U+D800 to U+DFFF), a
// continuation byte out of place or a sequence cut short is no character, and the
// caller passes over its first byte alone.
Utf8Character decodeUtf8(std::string_view text);

}  // namespace lb::tool
