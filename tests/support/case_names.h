// Readable names of parameterised cases in test listings: the case's index and its text.
#pragma once

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace lb::test {

// "3_1234_5_No": the index keeps names unique, the text says which case. Letters and
// digits are kept, each run of other characters becomes one underscore, at most 40
// characters.
inline std::string caseName(std::size_t index, std::string_view text) {
  std::string name = std::to_string(index);
  bool gap = true;
  for (const char c : text) {
    if (name.size() >= 40) break;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain) {
      gap = true;
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name;
}

// A number as a name part: "1234.5", "-2.5", "0".
inline std::string numberName(long double value) {
  std::ostringstream out;
  out.precision(15);
  out << static_cast<double>(value);
  return out.str();
}

}  // namespace lb::test
