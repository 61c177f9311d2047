// Drive-and-name paths as the programs write them, and the names a drive accepts.
#include <string>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb {

// Splits at the first colon and checks only the drive part; the name is kept as written until
// checkFileName sees it, so "b:x:y" parses as drive B with name "x:y" and is refused there.
DosPath DosPath::parse(std::string_view text) {
  DosPath path;
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    path.name = std::string(text);
    return path;
  }
  std::string_view drive = text.substr(0, colon);
  // A drive part that is empty or longer than one character becomes NUL, which fails the range
  // test below like "M" does.
  char letter = drive.size() == 1 ? drive[0] : '\0';
  if (letter >= 'a' && letter <= 'l') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'L') {
    throw LbError(ErrorNumber::BadFileName, "bad drive in \"" + std::string(text) + "\"");
  }
  path.drive = letter;
  path.name = std::string(text.substr(colon + 1));
  return path;
}

std::string DosPath::text() const { return std::string(1, drive) + ":" + name; }

void checkFileName(std::string_view name) {
  auto bad = [&](const char* why) {
    throw LbError(ErrorNumber::BadFileName, "bad file name \"" + std::string(name) + "\": " + why);
  };
  if (name.empty()) bad("empty");
  if (name == "." || name == "..") bad("a directory");
  for (char c : name) {
    // Where char is signed, bytes from 128 up would be negative and count as control characters.
    auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':') bad("a path separator or drive");
    if (byte < 32 || byte == 127) bad("a control character");
  }
}

}  // namespace lb
