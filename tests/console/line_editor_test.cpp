// The line editor: keystrokes in, the answer out, and the screen it leaves.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shared/console/console.h"
#include "support/fake_console_device.h"

namespace lb {
namespace {

// Keys as a script sends them.
const std::string kLeft = "\x1b[D";
const std::string kRight = "\x1b[C";
const std::string kHome = "\x1b[H";
const std::string kEnd = "\x1b[F";
const std::string kDel = "\x1b[3~";
const std::string kIns = "\x1b[2~";
// The 5 is the terminal's modifier code for Ctrl; without "1;5" the same sequence is the plain End
// key.
const std::string kCtrlEnd = "\x1b[1;5F";
const std::string kEsc = "\x1b";  // followed by a key other than "[" or "O"
const std::string kUp = "\x1b[A";
const std::string kDown = "\x1b[B";
const std::string kPageUp = "\x1b[5~";
const std::string kF1 = "\x1bOP";

// A keystroke script with the answer it must give and the exact number of beeps, so a key that is
// wrongly refused or silently swallowed shows up even when the answer is right.
struct Edit {
  const char* name;
  std::string keys;  // up to and including the Enter
  std::string answer;
  int beeps;
};

// Shown in test names: the edit's name.
void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

class LineEditor : public ::testing::TestWithParam<Edit> {};

// Runs one script through readLine. The check on keysLeft shows that reading went on up to the
// Enter and that the editor used up every key of the script, including the last bytes of each
// escape sequence.
TEST_P(LineEditor, Answer) {
  const Edit& e = GetParam();
  FakeConsoleDevice device(e.keys);
  Console console(device);
  EXPECT_EQ(console.readLine(), e.answer);
  EXPECT_EQ(device.beeps(), e.beeps);
  EXPECT_EQ(device.keysLeft(), 0u);
}

// In "overwrite" two Lefts put the cursor on B, Ins switches to overwriting and X replaces B: AXC.
// In "overwrite_then_append_at_the_end" X replaces C, and Y, with nothing under it, extends the
// answer to ABXY. In "ctrl_end" three Lefts stop on D, and everything from D on goes. Moving or
// erasing past either end is silent, but keys without a meaning here beep once for the whole
// sequence: Up, Down, Page Up, F1, Tab, byte 1 and ESC [ Z make seven beeps. Blanks, commas and
// quotes stay in the answer untouched.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, LineEditor,
    ::testing::Values(
        Edit{"typed", "HOUSE\r", "HOUSE", 0}, Edit{"empty", "\r", "", 0}, Edit{"four_spaces", "    \r", "    ", 0},
        Edit{"spaces_around", "  b  \r", "  b  ", 0}, Edit{"commas_and_quotes", "1,2\"3'\r", "1,2\"3'", 0},
        Edit{"line_feed_ends_too", "AB\n", "AB", 0}, Edit{"pc_characters", "\xB0\x82\xFF\r", "\xB0\x82\xFF", 0},
        Edit{"insert_in_the_middle", "AC" + kLeft + "B\r", "ABC", 0},
        Edit{"overwrite", "ABC" + kLeft + kLeft + kIns + "X\r", "AXC", 0},
        Edit{"overwrite_then_append_at_the_end", "ABC" + kLeft + kIns + "XY\r", "ABXY", 0},
        Edit{"ins_twice_inserts_again", "ABC" + kIns + kIns + kHome + "X\r", "XABC", 0},
        Edit{"backspace", "ABC\b\r", "AB", 0}, Edit{"del_byte_is_backspace", "ABC\x7f\x7f\r", "A", 0},
        Edit{"backspace_in_the_middle", "ABC" + kLeft + "\b\r", "AC", 0},
        Edit{"backspace_at_the_start_does_nothing", "ABC" + kHome + "\b\r", "ABC", 0},
        Edit{"del", "ABC" + kHome + kDel + "\r", "BC", 0},
        Edit{"del_at_the_end_does_nothing", "ABC" + kDel + "\r", "ABC", 0},
        Edit{"left_stops_at_the_start", "ABC" + kLeft + kLeft + kLeft + kLeft + "X\r", "XABC", 0},
        Edit{"right", "ABC" + kHome + kRight + "X\r", "AXBC", 0},
        Edit{"right_stops_at_the_end", "AB" + kRight + kRight + "C\r", "ABC", 0},
        Edit{"home", "BC" + kHome + "A\r", "ABC", 0}, Edit{"end", "ABC" + kHome + kEnd + "X\r", "ABCX", 0},
        Edit{"ctrl_end", "ABCDEF" + kLeft + kLeft + kLeft + kCtrlEnd + "\r", "ABC", 0},
        Edit{"ctrl_end_from_the_start", "ABCDEF" + kHome + kCtrlEnd + "Z\r", "Z", 0},
        Edit{"esc_erases_all", "ABC" + kEsc + "XY\r", "XY", 0}, Edit{"esc_then_enter", "ABC" + kEsc + "\r", "", 0},
        Edit{"other_keys_beep", "A" + kUp + kDown + kPageUp + kF1 + "\t\x01\x1b[Z\r", "A", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Of 256 typed characters 255 are kept; the last one costs a beep and changes nothing. Enter must
// still work on a full answer, or the read would never end.
TEST(LineEditorLimit, The256thCharacterBeepsAndIsNotTaken) {
  FakeConsoleDevice device(std::string(256, 'x') + "\r");
  Console console(device);
  EXPECT_EQ(console.readLine(), std::string(kLongestLineAnswer, 'x'));
  EXPECT_EQ(kLongestLineAnswer, 255u);
  EXPECT_EQ(device.beeps(), 1);
}

// The limit is on length, not on typing. Home and Ins let y replace the first x, so the length
// stays at 255 and no beep is due. The second Ins goes back to inserting, where z would be
// character 256.
TEST(LineEditorLimit, AFullAnswerCanStillBeOverwritten) {
  FakeConsoleDevice device(std::string(255, 'x') + kHome + kIns + "y" + kIns + "z\r");
  Console console(device);
  EXPECT_EQ(console.readLine(), "y" + std::string(254, 'x'));
  EXPECT_EQ(device.beeps(), 1);  // the z: insert mode again, and no room
}

// The first answer ends while overwriting is on. If that mode lived on in the console, the X typed
// at Home in the second answer would replace C and give "XD" instead of "XCD".
TEST(LineEditorKeys, InsertModeIsOnAgainAtTheNextAnswer) {
  FakeConsoleDevice device("AB" + kIns + "\r" + "CD" + kHome + "X\r");
  Console console(device);
  EXPECT_EQ(console.readLine(), "AB");
  EXPECT_EQ(console.readLine(), "XCD");
}

// The device gets key codes here instead of script bytes. Code 127 beeps as a key, although the
// byte \x7f in a script erases like Backspace. With Function, Unknown and 0 that makes four beeps,
// and A and B are taken around them.
TEST(LineEditorKeys, KeysThatAreNoCharactersBeep) {
  FakeConsoleDevice device(std::vector<Key>{'A', 127, keys::Function, keys::Unknown, 0, 'B', keys::Enter});
  Console console(device);
  EXPECT_EQ(console.readLine(), "AB");
  EXPECT_EQ(device.beeps(), 4);
}

// Column 16 leaves 15 blanks before the answer. After Enter the cursor must stand at the start of
// row 2, with the console's own column agreeing.
TEST(LineEditorScreen, TheAnswerIsShownAtTheCursorAndEnterEndsTheLine) {
  FakeConsoleDevice device("HOUSE\r");
  Console console(device);
  console.tab(16);
  EXPECT_EQ(console.readLine(), "HOUSE");
  EXPECT_EQ(device.row(1), std::string(15, ' ') + "HOUSE");
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(console.column(), 1);
  // The screen was shown before every key, the cursor behind what was typed.
  ASSERT_EQ(device.snapshots().size(), 6u);
  // Six keys give six snapshots, numbered from 0, so number 3 was taken before the fourth key,
  // with H, O and U on the screen. The 19 characters compared are 15 blanks, the three letters and
  // the line end, which proves nothing stands behind the U.
  EXPECT_EQ(device.snapshots()[3].substr(0, 19), std::string(15, ' ') + "HOU\n");
}

// Deleting at the front pulls the rest to the left, so the two cells at the old end must be
// blanked as well; otherwise the row would read "NAME CDEDE".
TEST(LineEditorScreen, EditsRedrawTheAnswer) {
  FakeConsoleDevice device("ABCDE" + kHome + kDel + kDel + "\r");
  Console console(device);
  console.print("NAME ");
  EXPECT_EQ(console.readLine(), "CDE");
  EXPECT_EQ(device.row(1), "NAME CDE");
}

// Byte B0 shows as the shaded block U+2591. Six of them are printed from column 15 and the cursor
// goes back to the first. A, B and C cover three; the two Backspaces must bring back the shading
// under B and C, not blanks, which leaves A and five blocks.
TEST(LineEditorScreen, CellsLeftAgainShowTheInputFieldAgain) {
  FakeConsoleDevice device("ABC\b\b\r");
  Console console(device);
  console.tab(15);
  console.print(std::string(6, '\xB0'));
  for (int i = 0; i < 6; ++i) console.cursorLeft();
  EXPECT_EQ(console.readLine(), "A");
  EXPECT_EQ(device.row(1), std::string(14, ' ') + "A\u2591\u2591\u2591\u2591\u2591");
}

// From column 16 an 80-column row has room for 65 characters, so 100 characters split into 65 and
// 35. Enter then goes to the row below the last one used, row 3.
TEST(LineEditorScreen, ALongAnswerWrapsOntoTheNextRow) {
  std::string answer;
  for (int i = 0; i < 100; ++i) answer += static_cast<char>('0' + i % 10);
  FakeConsoleDevice device(answer + "\r");
  Console console(device);
  console.tab(16);
  EXPECT_EQ(console.readLine(), answer);
  EXPECT_EQ(device.row(1), std::string(15, ' ') + answer.substr(0, 65));
  EXPECT_EQ(device.row(2), answer.substr(65));
  EXPECT_EQ(device.screen().row(), 3);
  EXPECT_EQ(console.column(), 1);
}

// The 70 characters fill row 1 and five cells of row 2. Two deletions and the Z leave 69, and each
// edit has to carry characters across the row boundary. End is needed before the "!" because the
// cursor still stands behind the Z; the result is 70 long again.
TEST(LineEditorScreen, AWrappedAnswerIsRedrawnOnEdits) {
  const std::string typed(70, 'a');
  // Type 70 characters from column 16, then go home, delete two and insert one.
  FakeConsoleDevice device(typed + kHome + kDel + kDel + "Z" + kEnd + "!\r");
  Console console(device);
  console.tab(16);
  const std::string expected = "Z" + std::string(68, 'a') + "!";
  EXPECT_EQ(console.readLine(), expected);
  EXPECT_EQ(device.row(1), std::string(15, ' ') + expected.substr(0, 65));
  EXPECT_EQ(device.row(2), expected.substr(65));
  EXPECT_EQ(device.row(3), "");
}

// Erasing from Home empties both rows, so the five cells on row 2 must be cleared although the new
// answer never reaches them. Enter counts from where the answer ends now, so the cursor lands on
// row 2 and not row 3.
TEST(LineEditorScreen, ShorteningAWrappedAnswerClearsTheSecondRow) {
  FakeConsoleDevice device(std::string(70, 'b') + kHome + kCtrlEnd + "c\r");
  Console console(device);
  console.tab(16);
  EXPECT_EQ(console.readLine(), "c");
  EXPECT_EQ(device.row(1), std::string(15, ' ') + "c");
  EXPECT_EQ(device.row(2), "");
  EXPECT_EQ(device.screen().row(), 2);
}

// Fifteen blanks and 65 characters end exactly at column 80. The wrap after the last column and
// the line end of Enter must together move down one row; taken separately they would leave an
// empty row 2.
TEST(LineEditorScreen, AnAnswerFillingTheRowLeavesNoBlankLine) {
  FakeConsoleDevice device(std::string(65, 'f') + "\r");
  Console console(device);
  console.tab(16);
  EXPECT_EQ(console.readLine(), std::string(65, 'f'));
  EXPECT_EQ(device.screen().row(), 2);
  EXPECT_EQ(console.column(), 1);
}

// The question starts on row 25 of 25. The answer's last five characters push it up to row 24, and
// Enter pushes it to row 23. The editor has to follow its own starting row as the screen moves, or
// the redrawn text would land on the wrong rows.
TEST(LineEditorScreen, AnAnswerOnTheLastRowScrollsTheScreen) {
  FakeConsoleDevice device(std::string(70, 's') + "\r");
  Console console(device);
  console.lineAt(1, "TOP");
  // Moves the cursor on the device's screen itself, row first and then column.
  device.screen().moveTo(25, 1);
  console.print("NAME?");
  console.tab(16);
  EXPECT_EQ(console.readLine(), std::string(70, 's'));
  // Scrolled once for the answer's second row and once for the line after it.
  EXPECT_EQ(device.row(23), "NAME?" + std::string(10, ' ') + std::string(65, 's'));
  EXPECT_EQ(device.row(24), std::string(5, 's'));
  EXPECT_EQ(device.row(25), "");
  EXPECT_EQ(device.screen().row(), 25);
  EXPECT_EQ(device.screen().column(), 1);
  EXPECT_EQ(device.row(1), "");  // "TOP" scrolled away
}

// 65 + 80 + 80 + 30 makes 255, the longest answer, spread over four rows.
TEST(LineEditorScreen, TheLongestAnswerFromColumn16) {
  FakeConsoleDevice device(std::string(255, 'L') + "\r");
  Console console(device);
  console.tab(16);
  EXPECT_EQ(console.readLine(), std::string(255, 'L'));
  EXPECT_EQ(device.row(1), std::string(15, ' ') + std::string(65, 'L'));
  EXPECT_EQ(device.row(2), std::string(80, 'L'));
  EXPECT_EQ(device.row(3), std::string(80, 'L'));
  EXPECT_EQ(device.row(4), std::string(30, 'L'));
  EXPECT_EQ(device.screen().row(), 5);
}

}  // namespace
}  // namespace lb
