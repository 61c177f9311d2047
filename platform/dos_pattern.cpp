// DOS 8.3 names and the wildcard patterns of a file listing.
#include <string_view>

#include "platform/drives.h"

namespace lb {
namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// One part (name or extension) against its pattern part: "*" matches the rest of
// the part, "?" one character or the end of the part, anything else itself.
bool matchesPart(std::string_view part, std::string_view pattern) {
  std::size_t i = 0;
  for (char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (i < part.size()) ++i;
      continue;
    }
    if (i >= part.size() || upper(part[i]) != upper(p)) return false;
    ++i;
  }
  return i == part.size();
}

void splitAtDot(std::string_view text, std::string_view* name, std::string_view* extension) {
  std::size_t dot = text.find('.');
  *name = text.substr(0, dot);
  *extension = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
}

bool isNameCharacter(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 32 && byte != 127 && c != '/' && c != '\\' && c != ':';
}

}  // namespace

bool isShortDosName(std::string_view name) {
  std::string_view base, extension;
  splitAtDot(name, &base, &extension);
  bool hasDot = name.find('.') != std::string_view::npos;
  if (base.empty() || base.size() > 8) return false;
  if (hasDot && (extension.empty() || extension.size() > 3)) return false;
  if (extension.find('.') != std::string_view::npos) return false;
  for (char c : name) {
    if (c != '.' && !isNameCharacter(c)) return false;
  }
  return true;
}

bool matchesDosPattern(std::string_view name, std::string_view pattern) {
  std::string_view base, extension, basePattern, extensionPattern;
  splitAtDot(name, &base, &extension);
  splitAtDot(pattern, &basePattern, &extensionPattern);
  return matchesPart(base, basePattern) && matchesPart(extension, extensionPattern);
}

}  // namespace lb
