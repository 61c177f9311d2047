// Register text in UTF-8 and amounts to the cent.
#include "export/export_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/terminal/screen.h"
#include "shared/number/number_text.h"
#include "shared/picture/cents.h"

namespace lb::exporting {

std::string fieldText(std::string_view cp437) {
  // Written into room for the longest form (three UTF-8 bytes a character), then cut.
  std::string text(cp437.size() * 3, ' ');
  char* out = text.data();
  for (char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      *out++ = c;
    } else if (byte < 0x80) {
      *out++ = ' ';  // the control bytes and 127
    } else {
      const std::string_view glyph = cp437ToUtf8(byte);
      out = std::copy(glyph.begin(), glyph.end(), out);
    }
  }
  std::size_t size = static_cast<std::size_t>(out - text.data());
  while (size > 0 && text[size - 1] == ' ') --size;
  text.resize(size);
  return text;
}

std::string singleLine(std::string_view text) {
  std::string words;
  words.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

void appendCents(std::string& out, long double amount) {
  // The cents the reports count of the amount. One they cannot count (10^16 cents or
  // more, which no report prints either) keeps the digits of its rounding.
  if (const std::optional<Cents> counted = centsShown(amount)) {
    appendCentsText(out, *counted);
    return;
  }
  const RoundedDecimal cents = roundDecimal(amount, 2);
  const bool zero = cents.integer.empty() && cents.fraction == "00";
  if (cents.negative && !zero) out += '-';
  out += cents.integer.empty() ? "0" : cents.integer;
  out += '.';
  out += cents.fraction;
}

std::string centsText(long double amount) {
  std::string text;
  appendCents(text, amount);
  return text;
}

}  // namespace lb::exporting
