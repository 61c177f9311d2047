// The screen against a plain model of the grid that moves every row on a scroll:
// random drawing, writing, wrapping and scrolling leave the same cells, cursor and
// change count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "platform/terminal/screen.h"

namespace lb {
namespace {

// Runs the same random operations on Screen and on a simple grid, and compares the two. Cursor and
// change count are compared after each step, so a difference shows at the step that made it; the
// cells are compared at every 50th step. The generator has a fixed seed, so a failing step comes
// back when the same build runs again.
class ModelScreen {
 public:
  // Goes through clear(), so version_ starts at 1, and a new Screen must start with the same
  // count.
  ModelScreen() { clear(); }
  void clear() {
    for (auto& row : cells_) row.fill(' ');
    row_ = column_ = 1;
    ++version_;
  }
  void put(std::uint8_t glyph) {
    cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] = glyph;
    ++version_;
    // Column 80 wraps at once, so column_ never rests on 81. A plain put counts 1 change, one that
    // wraps 2, and one in the last cell, which also scrolls, 3.
    if (++column_ > Screen::kColumns) newLine();
  }
  void newLine() {
    column_ = 1;
    if (row_ == Screen::kRows) {
      // Moving forwards is right here because the target lies before the source. The last row
      // still holds its old glyphs afterwards, hence the fill.
      std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
      cells_.back().fill(' ');
      ++version_;
    } else {
      ++row_;
    }
    ++version_;
  }
  void cursorLeft() {
    if (column_ > 1) --column_;
    // Counted even when the cursor already stands in column 1 and does not move.
    ++version_;
  }
  void moveTo(int row, int column) {
    row_ = std::clamp(row, 1, Screen::kRows);
    column_ = std::clamp(column, 1, Screen::kColumns);
    ++version_;
  }
  void set(int row, int column, std::uint8_t glyph) {
    // A cell outside the grid is ignored and not counted, whereas moveTo pulls its target back to
    // the edge.
    if (row < 1 || row > Screen::kRows || column < 1 || column > Screen::kColumns) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = glyph;
    ++version_;
  }
  std::string rowGlyphs(int row) const {
    const auto& cells = cells_[static_cast<std::size_t>(row - 1)];
    return std::string(cells.begin(), cells.end());
  }
  int row_ = 1;
  int column_ = 1;
  std::uint64_t version_ = 0;

 private:
  std::array<std::array<std::uint8_t, Screen::kColumns>, Screen::kRows> cells_{};
};

TEST(ScreenModel, RandomDrawingMatchesTheModel) {
  std::mt19937 random(9001);
  Screen screen;
  ModelScreen model;
  for (int step = 0; step < 40000; ++step) {
    const auto glyph = static_cast<std::uint8_t>(random());
    switch (random() % 12) {
      case 0:
      case 1:
      case 2: {
        // Up to 199 glyphs: started in column 80, one write wraps three times.
        std::string text(random() % 200, static_cast<char>('A' + random() % 26));
        screen.write(text);
        for (char c : text) model.put(static_cast<std::uint8_t>(c));
        break;
      }
      case 3:
      case 4:
      case 5:
        screen.newLine();
        model.newLine();
        break;
      case 6:
        screen.put(glyph);
        model.put(glyph);
        break;
      case 7:
        screen.cursorLeft();
        model.cursorLeft();
        break;
      case 8: {
        // Rows run from -2 to 26 and columns from -3 to 82, past the grid on all sides. The cast
        // comes before the subtraction because the generator's type is unsigned and would wrap
        // round instead of going negative.
        const int row = static_cast<int>(random() % 29) - 2;
        const int column = static_cast<int>(random() % 86) - 3;
        screen.moveTo(row, column);
        model.moveTo(row, column);
        break;
      }
      case 9:
      case 10: {
        const int row = static_cast<int>(random() % 29) - 2;
        const int column = static_cast<int>(random() % 86) - 3;
        screen.set(row, column, glyph);
        model.set(row, column, glyph);
        break;
      }
      default:
        if (random() % 30 == 0) {
          screen.clear();
          model.clear();
        }
    }
    ASSERT_EQ(screen.row(), model.row_);
    ASSERT_EQ(screen.column(), model.column_);
    ASSERT_EQ(screen.version(), model.version_);
    if (step % 50 == 0) {
      for (int row = 1; row <= Screen::kRows; ++row) {
        ASSERT_EQ(screen.rowGlyphs(row), model.rowGlyphs(row)) << "row " << row << " step " << step;
        ASSERT_EQ(screen.at(row, 1 + step % Screen::kColumns),
                  static_cast<std::uint8_t>(model.rowGlyphs(row)[static_cast<std::size_t>(step % Screen::kColumns)]));
      }
    }
  }
}

}  // namespace
}  // namespace lb
