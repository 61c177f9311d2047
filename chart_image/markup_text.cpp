// Escaping and cleaning text for the chart's SVG and HTML.
#include "chart_image/markup_text.h"

#include <cstdint>

#include "shared/tool/cp437_text.h"
#include "shared/tool/utf8_decoder.h"

namespace lb::chart_image {
namespace {

// The length of the character at the start of `text` as a document may hold it, or 0:
// not UTF-8, or U+FFFE and U+FFFF, which are no characters of a document.
std::size_t utf8Length(std::string_view text) {
  const tool::Utf8Character c = tool::decodeUtf8(text);
  return c.code == 0xFFFE || c.code == 0xFFFF ? 0 : c.length;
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

std::string fileUtf8Text(std::string_view cp437) { return tool::utf8FromCp437(cp437); }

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
