// The strict UTF-8 decoder.
#include "shared/tool/utf8_decoder.h"

#include <cstdint>

namespace lb::tool {

// Takes the length and first bits from the lead byte, folds in six bits per continuation byte,
// then checks the finished code point.
Utf8Character decodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {.code = lead, .length = 1};
  std::size_t length = 0;
  char32_t code = 0;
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
    return {};
  }
  // Must precede the loop, which reads up to text[length - 1].
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return {};
    // E2 82 AC: 0x2, then 0x82, then 0x20AC.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // Indexed by length: E0 80 80 gives 0, below 0x800, so it is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {.code = code, .length = length};
}

}  // namespace lb::tool
