// Register text on one line.
#include "export/single_line.h"

namespace lb::exporting {

std::string singleLine(std::string_view text) {
  std::string words;
  words.reserve(text.size());
  for (char c : text) {
    // A blank is kept only after a nonblank, so leading ones vanish and at most one is left at the
    // end: "  A   B  " comes out of the loop as "A B ".
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::string withoutEndBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace lb::exporting
