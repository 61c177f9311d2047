// Upper-case folding of answers: a to z upper-cased, runs of blanks made one.
#include "shared/console/console.h"

namespace lb {

std::string foldUpper(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') continue;
    folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return folded;
}

char foldedKey(Key key) {
  if (!isCharacter(key)) return 0;
  return foldUpper(std::string(1, static_cast<char>(key)))[0];
}

}  // namespace lb
