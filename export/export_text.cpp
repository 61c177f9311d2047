// Register text in UTF-8 and amounts to the cent.
#include "export/export_text.h"

#include <cstdint>

#include "platform/terminal/screen.h"
#include "shared/picture/number_text.h"

namespace lb::exporting {

std::string fieldText(std::string_view cp437) {
  std::string text;
  text.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F) {
      text += ' ';
    } else if (byte < 0x80) {
      text += c;
    } else {
      text += cp437ToUtf8(byte);
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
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

std::string centsText(long double amount) {
  const RoundedDecimal cents = roundDecimal(amount, 2);
  const bool zero = cents.integer.empty() && cents.fraction == "00";
  std::string text = cents.negative && !zero ? "-" : "";
  text += cents.integer.empty() ? "0" : cents.integer;
  text += '.';
  text += cents.fraction;
  return text;
}

}  // namespace lb::exporting
