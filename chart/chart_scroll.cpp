// Scrolling the chart on the screen while it waits for its key.
#include "chart/chart_scroll.h"

#include <algorithm>
#include <cstddef>

namespace lb {
namespace {

// Cuts the drawn lines into screen rows and scrolls them until a key that does not scroll is
// pressed. holdChart keeps the first row shown between 0 and bottom, scrolled works out its next
// value, and showRows repaints every cell from the stored rows.
constexpr std::size_t kColumns = Screen::kColumns;
constexpr std::size_t kRows = Screen::kRows;

// Shows rows[top] to rows[top + 24] on the screen, every cell of it.
void showRows(Screen& screen, const std::vector<std::string>& rows, std::size_t top) {
  for (std::size_t r = 0; r < kRows; ++r) {
    const std::string* row = top + r < rows.size() ? &rows[top + r] : nullptr;
    for (std::size_t c = 0; c < kColumns; ++c) {
      const char glyph = row && c < row->size() ? (*row)[c] : ' ';
      screen.set(static_cast<int>(r + 1), static_cast<int>(c + 1), static_cast<std::uint8_t>(glyph));
    }
  }
}

// The first row shown after `key`, or false for a key that does not scroll.
bool scrolled(Key key, std::size_t top, std::size_t bottom, std::size_t& next) {
  // One row less than the screen, so a row of the old view stays visible after paging.
  const std::size_t page = kRows - 1;
  switch (key) {
    case keys::Up: next = top == 0 ? 0 : top - 1; return true;
    case keys::Down: next = std::min(top + 1, bottom); return true;
    case keys::PageUp: next = top < page ? 0 : top - page; return true;
    case keys::PageDown: next = std::min(top + page, bottom); return true;
    case keys::Home: next = 0; return true;
    case keys::End: next = bottom; return true;
    default: return false;
  }
}

}  // namespace

std::vector<std::string> chartScreenRows(const std::vector<ChartLine>& lines) {
  std::vector<std::string> rows;
  // The first line on the screen holds drawChart's ordering marks and is dropped.
  bool marks = true;
  for (const ChartLine& line : lines) {
    if (!line.onScreen) continue;
    if (marks) {
      marks = false;
      continue;
    }
    const std::string& text = line.screen;
    if (text.empty()) rows.emplace_back();
    // A line of 85 glyphs gives rows of 80 and 5; one of exactly 80 gives a single row, as
    // showLine prints it. An empty line never enters this loop, hence its own row above.
    for (std::size_t at = 0; at < text.size(); at += kColumns) rows.push_back(text.substr(at, kColumns));
  }
  rows.emplace_back();  // where the cursor waits
  return rows;
}

Key holdChart(Console& console, const std::vector<std::string>& rows) {
  Screen& screen = console.device().screen();
  const int cursorRow = screen.row();
  const int cursorColumn = screen.column();
  // With 25 screen rows, 40 chart rows give 15; a chart that fits gives 0 and cannot scroll.
  const std::size_t bottom = rows.size() > kRows ? rows.size() - kRows : 0;
  std::size_t top = bottom;
  for (;;) {
    const Key key = console.readKey();
    std::size_t next = top;
    if (!scrolled(key, top, bottom, next)) {
      // Repaints only when the view was scrolled away from the bottom.
      if (top != bottom) showRows(screen, rows, bottom);
      screen.moveTo(cursorRow, cursorColumn);
      return key;
    }
    if (next != top) {
      top = next;
      showRows(screen, rows, top);
      screen.moveTo(cursorRow, cursorColumn);
    }
  }
}

}  // namespace lb
