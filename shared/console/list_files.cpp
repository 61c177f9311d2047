// The file listing: matching names in 12-character entries across the line.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/error.h"
#include "shared/console/console.h"

namespace lb {

namespace {

// "HOUSE.LBD" → "HOUSE   .LBD", "JMP" → "JMP         ".
std::string listingEntry(std::string_view name) {
  const std::size_t dot = name.find('.');
  std::string base(name.substr(0, dot));
  std::string extension = dot == std::string_view::npos ? "" : std::string(name.substr(dot + 1));
  const bool hasExtension = dot != std::string_view::npos;
  if (base.size() < 8) base.resize(8, ' ');
  if (extension.size() < 3) extension.resize(3, ' ');
  return base + (hasExtension ? '.' : ' ') + extension;
}

}  // namespace

void Console::listFiles(Drives& drives, char drive, std::string_view pattern, int startColumn) {
  const std::vector<std::string> names = drives.list(drive, pattern);
  if (names.empty()) {
    throw LbError(ErrorNumber::FileNotFound, std::string("no file matches ") + drive + ":" + std::string(pattern));
  }
  startColumn = std::clamp(startColumn, 1, Screen::kColumns);
  tab(startColumn);
  bool lineStart = true;  // nothing listed on this line yet
  bool needsTab = false;  // on a fresh line that must first reach startColumn
  for (const std::string& name : names) {
    const std::string entry = listingEntry(name);
    const int width = static_cast<int>(entry.size());
    if (needsTab) {
      tab(startColumn);
      needsTab = false;
    } else if (!lineStart) {
      if (column() + width > Screen::kColumns) {
        endLine();
        tab(startColumn);
      } else {
        print(" ");
      }
    }
    print(entry);
    lineStart = false;
    if (column() == 1) {  // the entry ended at column 80: the cursor is on the next line
      lineStart = true;
      needsTab = true;
    }
  }
  if (!lineStart) endLine();
}

}  // namespace lb
