// Escaping and cleaning text for the chart's SVG and HTML.
#include "chart_image/markup_text.h"

#include <cstdint>

#include "platform/terminal/screen.h"

namespace lb::chart_image {
namespace {

// The length of the valid UTF-8 character at the start of `text`, or 0 when it is not one.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code == 0xFFFE || code == 0xFFFF) return 0;  // not characters of a document
  return length;
}

}  // namespace

std::string markupText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t length = utf8Length(utf8);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      utf8.remove_prefix(1);
      continue;
    }
    if (length == 1) {
      const char c = utf8.front();
      switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F ? ' ' : c;
      }
    } else {
      const std::string_view character = utf8.substr(0, length);
      // C1 control characters (U+0080 to U+009F) are no text either.
      const bool control = character[0] == '\xC2' && static_cast<std::uint8_t>(character[1]) < 0xA0;
      out += control ? std::string_view(" ") : character;
    }
    utf8.remove_prefix(length);
  }
  return out;
}

std::string fileUtf8Text(std::string_view cp437) {
  std::string utf8;
  utf8.reserve(cp437.size());
  for (const char c : cp437) {
    const auto glyph = static_cast<std::uint8_t>(c);
    utf8 += glyph < 0x20 ? std::string_view(" ") : cp437ToUtf8(glyph);
  }
  return utf8;
}

std::string fileMarkupText(std::string_view cp437) { return markupText(fileUtf8Text(cp437)); }

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  while (!utf8.empty()) {
    const std::size_t length = utf8Length(utf8);
    utf8.remove_prefix(length == 0 ? 1 : length);
    ++count;
  }
  return count;
}

}  // namespace lb::chart_image
