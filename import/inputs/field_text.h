// The small text helpers every input reader uses: blanks dropped around a field, ASCII folded to lower case.
#pragma once

#include <string>
#include <string_view>

namespace lb::importing {

// Without the blanks, tabs and line feeds at both ends.
inline std::string_view trimmedView(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}
inline std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

// A to Z as a to z; every other byte as it is (header names, section lines, account names).
inline std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace lb::importing
