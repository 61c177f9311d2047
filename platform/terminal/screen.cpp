// The 80x25 cell grid: drawing glyphs, wrapping, scrolling and the UTF-8 snapshot.
#include "platform/terminal/screen.h"

#include <algorithm>

namespace lb {

namespace {
constexpr std::uint8_t kBlank = ' ';
}

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& row : cells_) row.fill(kBlank);
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Screen::put(std::uint8_t glyph) {
  cells_[row_ - 1][column_ - 1] = glyph;
  ++version_;
  if (++column_ > kColumns) newLine();
}

void Screen::write(std::string_view glyphs) {
  for (char c : glyphs) put(static_cast<std::uint8_t>(c));
}

void Screen::newLine() {
  column_ = 1;
  if (row_ == kRows) {
    scrollUp();
  } else {
    ++row_;
  }
  ++version_;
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
  cells_[row - 1][column - 1] = glyph;
  ++version_;
}

std::uint8_t Screen::at(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return kBlank;
  return cells_[row - 1][column - 1];
}

std::string Screen::rowGlyphs(int row) const {
  if (row < 1 || row > kRows) return std::string(kColumns, ' ');
  const auto& cells = cells_[row - 1];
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

void Screen::scrollUp() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(kBlank);
  ++version_;
}

}  // namespace lb
