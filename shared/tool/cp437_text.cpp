// Code page 437 bytes in UTF-8, and UTF-8 text in code page 437.
#include "shared/tool/cp437_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/terminal/screen.h"
#include "shared/tool/utf8_decoder.h"

namespace lb::tool {
namespace {

bool isControl(std::uint32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string utf8FromCp437(std::string_view cp437, Cp437Source source) {
  // Written into room for the longest form (three UTF-8 bytes a character), then cut:
  // an export converts every field of every record.
  const bool field = source == Cp437Source::Field;
  std::string text(cp437.size() * 3, ' ');
  char* out = text.data();
  for (const char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      *out++ = field && isControl(byte) ? ' ' : c;
    } else if (byte == 0xFF && !field) {
      *out++ = '\xC2';
      *out++ = '\xA0';
    } else {
      const std::string_view glyph = cp437ToUtf8(byte);
      out = std::copy(glyph.begin(), glyph.end(), out);
    }
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

std::string fieldText(std::string_view cp437) {
  std::string text = utf8FromCp437(cp437);
  text.resize(text.find_last_not_of(' ') + 1);  // npos + 1 is 0: all blanks
  return text;
}

Cp437Text toCp437(std::string_view utf8) {
  Cp437Text out;
  out.bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Character c = decodeUtf8(utf8);
    utf8.remove_prefix(std::max<std::size_t>(c.length, 1));
    char byte = '?';
    if (c.length == 0) {  // NOLINT(bugprone-branch-clone): lossy as the last branch, but before the code is read
      out.lossy = true;
    } else if (isControl(c.code)) {
      byte = ' ';
    } else if (c.code < 0x80) {
      byte = static_cast<char>(c.code);
    } else if (const int mapped = unicodeToCp437(c.code); mapped >= 0x80) {
      byte = static_cast<char>(mapped);
    } else {
      out.lossy = true;  // none, or the picture of a control byte
    }
    out.bytes += byte;
  }
  out.bytes.resize(out.bytes.find_last_not_of(' ') + 1);
  return out;
}

}  // namespace lb::tool
