// Writing the plain-words error lines at once, or holding them until the screen is gone.
#include "shared/console/error_notes.h"

namespace lb {

void ErrorNotes::say(std::string_view line) {
  if (hold_) {
    held_.emplace_back(line);
  } else {
    write(line);
  }
}

void ErrorNotes::flush() {
  for (const std::string& line : held_) write(line);
  held_.clear();
}

// Control characters (a line break in a detail, an escape sequence in a typed name)
// are shown as "?", so the line stays one line and cannot drive the terminal.
void ErrorNotes::write(std::string_view line) {
  std::string text;
  if (!programName_.empty()) text.append(programName_).append(": ");
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    text += (byte < 32 || byte == 127) ? '?' : c;
  }
  out_ << text << std::endl;
}

}  // namespace lb
