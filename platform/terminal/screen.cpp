// The 80x25 cell grid: drawing glyphs, wrapping, scrolling and the UTF-8 snapshot.
#include "platform/terminal/screen.h"

#include <algorithm>

namespace lb {

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& row : cells_) row.fill(kBlank);
  top_ = 0;
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Screen::put(std::uint8_t glyph) {
  cellsOf(row_)[column_ - 1] = glyph;
  ++version_;
  if (++column_ > kColumns) newLine();
}

void Screen::writeWrapping(std::string_view glyphs) {
  // The glyphs that fit on the cursor's row are copied at once; the cursor, the
  // change count and the wrap come out as if each had been put on its own.
  while (!glyphs.empty()) {
    const int room = kColumns - column_ + 1;
    const std::size_t count = std::min(glyphs.size(), static_cast<std::size_t>(room));
    std::memcpy(cellsOf(row_).data() + (column_ - 1), glyphs.data(), count);
    version_ += count;
    column_ += static_cast<int>(count);
    glyphs.remove_prefix(count);
    if (column_ > kColumns) newLine();
  }
}

void Screen::cursorLeft() {
  if (column_ > 1) --column_;
  ++version_;
}

void Screen::moveTo(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  ++version_;
}

void Screen::set(int row, int column, std::uint8_t glyph) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  cellsOf(row)[column - 1] = glyph;
  ++version_;
}

std::uint8_t Screen::at(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return kBlank;
  return cellsOf(row)[column - 1];
}

std::string Screen::rowGlyphs(int row) const {
  if (row < 1 || row > kRows) return std::string(kColumns, ' ');
  const Row& cells = cellsOf(row);
  return std::string(cells.begin(), cells.end());
}

std::string Screen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= kColumns; ++column) text += cp437ToUtf8(at(row, column));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Screen::snapshot() const {
  std::string text;
  text.reserve(kRows * (kColumns + 1) + 2);
  for (int row = 1; row <= kRows; ++row) {
    text += rowText(row);
    text += '\n';
  }
  text += "\f\n";
  return text;
}

}  // namespace lb
