// Printing at the cursor: print zones, tab columns, lines at a column.
#include <gtest/gtest.h>

#include "shared/console/console.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

// Drives a console on a fake device and checks which cells its output fills and where the cursor
// stops, then how single keys are read. Rows and columns count from 1. The calls of a test share
// one cursor, so each zone, tab or print starts where the call before it ended. The key tests feed
// a script and look at the screen as it stood at each wait.
TEST(ConsolePrint, AnEmptyItemAndAZoneSeparatorPutTheTextAtColumn15) {
  FakeConsoleDevice device;
  Console console(device);
  console.zone();
  console.print("ABC");
  EXPECT_EQ(device.row(1), std::string(14, ' ') + "ABC");
  EXPECT_EQ(console.column(), 18);
}

// The x moves the cursor one column on, so zone() goes from 2 to 15, from 16 to 29 and so on. From
// 72 no further zone fits on the line.
TEST(ConsolePrint, ZonesStartEvery14Columns) {
  FakeConsoleDevice device;
  Console console(device);
  int starts[6];
  for (int& start : starts) {
    start = console.column();
    console.print("x");
    console.zone();
  }
  EXPECT_EQ(std::vector<int>(starts, starts + 6), (std::vector<int>{1, 15, 29, 43, 57, 71}));
  // From column 71 on, the next zone is column 1 of the next line.
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(console.column(), 1);
}

// At a zone start, zone() still moves a whole zone on, from 15 to 29. From column 70, the last of
// its zone, it moves a single column.
TEST(ConsolePrint, ZoneFromTheLastColumnsOfAZone) {
  FakeConsoleDevice device;
  Console console(device);
  console.print(std::string(14, '-'));  // the cursor at column 15, a zone start
  console.zone();
  EXPECT_EQ(console.column(), 29);
  console.print(std::string(41, '-'));  // column 70
  console.zone();
  EXPECT_EQ(console.column(), 71);
}

// After D the cursor stands at column 6, which is why tab(6) adds nothing and E follows directly.
TEST(ConsolePrint, TabPadsWithBlanksOrStartsANewLine) {
  FakeConsoleDevice device;
  Console console(device);
  console.print("AB");
  console.tab(10);
  console.print("C");
  EXPECT_EQ(device.row(1), "AB       C");
  console.tab(5);  // past it: next line first
  console.print("D");
  EXPECT_EQ(device.row(2), "    D");
  console.tab(6);  // already there: nothing
  console.print("E");
  EXPECT_EQ(device.row(2), "    DE");
}

TEST(ConsolePrint, LineAtEndsTheLine) {
  FakeConsoleDevice device;
  Console console(device);
  console.lineAt(15, "HELLO");
  console.blankLine();
  console.lineAt(15, "WORLD");
  EXPECT_EQ(device.row(1), std::string(14, ' ') + "HELLO");
  EXPECT_EQ(device.row(2), "");
  EXPECT_EQ(device.row(3), std::string(14, ' ') + "WORLD");
  EXPECT_EQ(device.screen().row(), 4);
  EXPECT_EQ(console.column(), 1);
}

// Carriage return and line feed are drawn as signs and do not move the cursor to another row, so a
// line cannot be ended through print().
TEST(ConsolePrint, PrintDrawsEveryByteAsAGlyph) {
  FakeConsoleDevice device;
  Console console(device);
  console.print("A\r\nB\xB0");
  EXPECT_EQ(device.row(1), "A\u266A\u25D9B\u2591");
  EXPECT_EQ(device.screen().row(), 1);
}

TEST(ConsolePrint, ClearScreenAndCursorLeft) {
  FakeConsoleDevice device;
  Console console(device);
  console.lineAt(15, "TEXT");
  console.clearScreen();
  EXPECT_EQ(device.text(), std::string(25, '\n') + "\f\n");
  console.print("\xB0\xB0\xB0");
  console.cursorLeft();
  console.cursorLeft();
  console.cursorLeft();
  EXPECT_EQ(console.column(), 1);
}

// The three bytes of the last sequence arrive as one key, which leaves nothing for the fourth
// read.
TEST(ConsoleKeys, ReadKeyTakesOneKeyWithoutEcho) {
  FakeConsoleDevice device("y\r\x1b[A");
  Console console(device);
  EXPECT_EQ(console.readKey(), 'y');
  EXPECT_EQ(console.readKey(), keys::Enter);
  EXPECT_EQ(console.readKey(), keys::Up);
  EXPECT_EQ(device.row(1), "");
  EXPECT_THROW(console.readKey(), InputEnded);
}

TEST(ConsoleKeys, EveryWaitIsASnapshot) {
  FakeConsoleDevice device("ab");
  Console console(device);
  console.print("Q1");
  // The key itself does not matter; waiting for it takes the snapshot, before Q2 is printed.
  console.readKey();
  console.print("Q2");
  console.readKey();
  ASSERT_EQ(device.snapshots().size(), 2u);
  EXPECT_EQ(device.snapshots()[0].substr(0, 3), "Q1\n");
  EXPECT_EQ(device.snapshots()[1].substr(0, 5), "Q1Q2\n");
}

}  // namespace
}  // namespace lb
