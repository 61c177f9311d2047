// UTF-8 input text turned into code page 437 bytes.
#include "import/cp437_text.h"

#include "platform/terminal/screen.h"

namespace lb::importing {
namespace {

// The next code point at `at`, or -1 for a byte that does not start a UTF-8 sequence.
long nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int more = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (more < 0 || lead >= 0xF5) return -1;
  long value = lead & (0x3F >> more);
  for (; more > 0; --more) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return -1;
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return value;
}

}  // namespace

Cp437Text toCp437(std::string_view utf8) {
  Cp437Text out;
  for (std::size_t at = 0; at < utf8.size();) {
    const long c = nextCodePoint(utf8, at);
    char byte;
    if (c < 0) {
      byte = '?';
      out.lossy = true;
    } else if (c < 0x20 || c == 0x7F) {
      byte = ' ';
    } else if (c < 0x7F) {
      byte = static_cast<char>(c);
    } else {
      const int mapped = unicodeToCp437(static_cast<char32_t>(c));
      if (mapped < 0x80) {
        byte = '?';
        out.lossy = true;
      } else {
        byte = static_cast<char>(mapped);
      }
    }
    out.bytes += byte;
  }
  while (!out.bytes.empty() && out.bytes.back() == ' ') out.bytes.pop_back();
  return out;
}

}  // namespace lb::importing
