// Control characters and bytes that are no UTF-8 shown as hexadecimal escapes, all else as it is.
#include "shared/tool/visible_text.h"

#include "shared/tool/utf8_decoder.h"

namespace lb::tool {
namespace {

// C0 controls, DEL and the C1 controls (U+0080 to U+009F), which terminals also obey.
bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void appendEscapes(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
}

}  // namespace

std::string visibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Character c = decodeUtf8(text);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    if (c.length == 0 || isControl(c.code)) {
      appendEscapes(out, text.substr(0, length));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace lb::tool
