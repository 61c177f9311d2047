// The 80x25 text screen as a grid of code page 437 cells with a cursor.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lb {

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // A blank screen, the cursor at row 1, column 1.
  Screen();

  // Blanks every cell; the cursor goes to row 1, column 1.
  void clear();
  // Draws one glyph at the cursor and moves right. Every byte is a glyph, control
  // codes included. After column 80 the cursor wraps to the next row; below the
  // last row the screen scrolls up one row.
  void put(std::uint8_t glyph);
  void write(std::string_view glyphs) {
    // A report shows a short item on a row of its own for every record: glyphs that
    // end before the last column are copied at once, the rest goes the long way.
    const std::size_t room = static_cast<std::size_t>(kColumns - column_);
    if (glyphs.size() > room) return writeWrapping(glyphs);
    if (glyphs.empty()) return;
    std::memcpy(cellsOf(row_).data() + (column_ - 1), glyphs.data(), glyphs.size());
    version_ += glyphs.size();
    column_ += static_cast<int>(glyphs.size());
  }
  // Column 1 of the next row, scrolling at the bottom.
  void newLine() {
    column_ = 1;
    if (row_ == kRows) {
      scrollUp();
    } else {
      ++row_;
    }
    ++version_;
  }
  // One column left, stopping at column 1.
  void cursorLeft();
  // Places the cursor (row 1 to 25, column 1 to 80; values outside are clamped).
  void moveTo(int row, int column);
  // Sets one cell without moving the cursor (outside the screen: nothing happens).
  void set(int row, int column, std::uint8_t glyph);

  int row() const { return row_; }        // 1-based
  int column() const { return column_; }  // 1-based
  // The glyph of one cell (outside the screen: a blank).
  std::uint8_t at(int row, int column) const;
  // A row's 80 glyphs, trailing blanks included.
  std::string rowGlyphs(int row) const;
  // A row in UTF-8 with trailing blanks trimmed, as the snapshot shows it.
  std::string rowText(int row) const;
  // The whole screen in UTF-8: 25 lines with trailing blanks trimmed, each ended by
  // "\n", then a line holding only a form feed.
  std::string snapshot() const;
  // Counts changes, so a renderer can tell whether it must redraw.
  std::uint64_t version() const { return version_; }

 private:
  using Row = std::array<std::uint8_t, kColumns>;
  // Row 1 leaves the screen and its cells come back blank as the last row.
  void scrollUp() {
    cellsOf(1).fill(kBlank);
    top_ = top_ + 1 == kRows ? 0 : top_ + 1;
    ++version_;
  }
  // write() of glyphs that reach the last column: row by row, wrapping after it.
  void writeWrapping(std::string_view glyphs);
  // The index in `cells_` of screen row 1 to 25. The rows form a ring starting at
  // `top_`, so a scroll moves no cells: a report scrolls once for every line it shows.
  std::size_t ringIndex(int row) const {
    const int index = top_ + row - 1;
    return static_cast<std::size_t>(index >= kRows ? index - kRows : index);
  }
  Row& cellsOf(int row) { return cells_[ringIndex(row)]; }
  const Row& cellsOf(int row) const { return cells_[ringIndex(row)]; }

  static constexpr std::uint8_t kBlank = ' ';
  std::array<Row, kRows> cells_{};
  int top_ = 0;
  int row_ = 1;
  int column_ = 1;
  std::uint64_t version_ = 0;
};

// The UTF-8 form of a code page 437 glyph (0 and 255 show as a blank, 176 as the light shade).
std::string_view cp437ToUtf8(std::uint8_t glyph);
// The code page 437 byte of a Unicode character, or -1 when it has none.
int unicodeToCp437(char32_t c);

}  // namespace lb
