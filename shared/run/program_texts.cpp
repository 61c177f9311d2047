// Filling the drive and name into a table text.
#include "shared/run/program_texts.h"

namespace lb {

std::string fillIn(const std::string& text, const std::string& drive, const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "{d}") == 0) {
      out += drive;
      i += 2;
    } else if (text.compare(i, 3, "{n}") == 0) {
      out += name;
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace lb
