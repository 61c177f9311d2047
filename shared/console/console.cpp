// Printing at the cursor: text, line ends, print zones and tab columns; single keys.
#include "shared/console/console.h"

#include <algorithm>

namespace lb {

void Console::clearScreen() { device_.screen().clear(); }

void Console::zone() {
  Screen& screen = device_.screen();
  const int here = screen.column();
  const int lastZone = 5 * kZoneWidth + 1;  // column 71
  if (here >= lastZone) {
    screen.newLine();
    return;
  }
  const int next = ((here - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  while (screen.column() < next) screen.put(' ');
}

void Console::tab(int column) {
  Screen& screen = device_.screen();
  column = std::clamp(column, 1, Screen::kColumns);
  if (screen.column() > column) screen.newLine();
  // The blanks go onto the row in one write: a report shows a line at column 15 for
  // every record.
  static constexpr std::string_view kBlanks{
      "                                                                                "};
  static_assert(kBlanks.size() == Screen::kColumns);
  if (screen.column() < column) screen.write(kBlanks.substr(0, static_cast<std::size_t>(column - screen.column())));
}

void Console::lineAt(int column, std::string_view text) {
  tab(column);
  print(text);
  endLine();
}

void Console::cursorLeft() { device_.screen().cursorLeft(); }

int Console::column() const { return device_.screen().column(); }

Key Console::readKey() { return device_.waitKey(); }

void Console::beep() { device_.beep(); }

}  // namespace lb
