// The 80x25 screen: drawing, wrapping, scrolling and the snapshot format.
#include "platform/terminal/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace lb {
namespace {

// Makes small fixed drawings on a Screen and checks cursor, cells and text. Rows and columns count
// from 1. at() and rowGlyphs() give the raw glyph codes, while rowText() and snapshot() give UTF-8
// with trailing blanks cut off. A snapshot has one line for each of the 25 rows and then a form
// feed line, so an empty screen is blankLines(25) and "\f\n".
std::string blankLines(int n) { return std::string(n, '\n'); }

TEST(Screen, StartsBlankWithTheCursorHome) {
  Screen screen;
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.at(1, 1), ' ');
  EXPECT_EQ(screen.snapshot(), blankLines(25) + "\f\n");
}

TEST(Screen, SnapshotTrimsTrailingBlanksAndEndsWithAFormFeedLine) {
  Screen screen;
  screen.write("AB   ");
  screen.newLine();
  screen.write("  C  ");
  // Two rows with text and 23 empty ones make the 25. Leading blanks stay.
  EXPECT_EQ(screen.snapshot(), "AB\n  C\n" + blankLines(23) + "\f\n");
}

TEST(Screen, LightShadeAndControlCodesAreGlyphs) {
  Screen screen;
  screen.put(176);
  screen.put(13);  // a CR in the data is the note glyph, not a line end
  screen.put(27);  // ESC is the left arrow glyph, never a control sequence
  screen.put(0);   // a blank
  screen.put('x');
  screen.put(255);  // a blank, trimmed at the end
  // Six glyphs were put but five show: code 0 is a blank inside the text and stays, code 255 is a
  // blank at the end and goes. The cursor still counts all six and stands in column 7.
  EXPECT_EQ(screen.rowText(1), "\u2591\u266A\u2190 x");
  EXPECT_EQ(screen.column(), 7);
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.at(1, 2), 13);
}

TEST(Screen, WrapsAfterColumn80) {
  Screen screen;
  screen.write(std::string(79, '-'));
  EXPECT_EQ(screen.column(), 80);
  screen.put('|');
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 1);
  screen.put('>');
  EXPECT_EQ(screen.rowGlyphs(1), std::string(79, '-') + "|");
  EXPECT_EQ(screen.rowText(2), ">");
}

TEST(Screen, ScrollsUpBelowTheLastRow) {
  Screen screen;
  for (int i = 1; i <= 25; ++i) {
    screen.write("line " + std::to_string(i));
    if (i < 25) screen.newLine();
  }
  EXPECT_EQ(screen.row(), 25);
  screen.newLine();
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.rowText(1), "line 2");
  EXPECT_EQ(screen.rowText(24), "line 25");
  EXPECT_EQ(screen.rowText(25), "");
}

TEST(Screen, WrappingOffTheLastCellScrolls) {
  Screen screen;
  screen.moveTo(25, 80);
  screen.put('Z');
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.column(), 1);
  // The glyph is drawn in row 25 first, then the scroll carries it up to row 24.
  EXPECT_EQ(screen.at(24, 80), 'Z');
  EXPECT_EQ(screen.rowText(25), "");
}

TEST(Screen, ClearBlanksAndHomes) {
  Screen screen;
  screen.write("HELLO");
  screen.newLine();
  screen.clear();
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.snapshot(), blankLines(25) + "\f\n");
}

TEST(Screen, CursorLeftStopsAtColumn1) {
  Screen screen;
  screen.write("AB");
  screen.cursorLeft();
  EXPECT_EQ(screen.column(), 2);
  screen.cursorLeft();
  screen.cursorLeft();
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.row(), 1);
}

TEST(Screen, MoveToClampsAndSetLeavesTheCursor) {
  Screen screen;
  screen.moveTo(30, 0);
  EXPECT_EQ(screen.row(), 25);
  EXPECT_EQ(screen.column(), 1);
  screen.set(3, 4, 'Q');
  screen.set(26, 1, 'X');  // outside: nothing
  EXPECT_EQ(screen.at(3, 4), 'Q');
  EXPECT_EQ(screen.row(), 25);
}

TEST(Screen, VersionCountsChanges) {
  Screen screen;
  const auto before = screen.version();
  screen.put('A');
  // Asks only for growth; the model test compares the exact count.
  EXPECT_GT(screen.version(), before);
}

}  // namespace
}  // namespace lb
