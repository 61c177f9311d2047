// The console conventions of every program: print zones, line answers, single keys,
// numeric answers, upper-case folding and the file listing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/terminal/console_device.h"
#include "shared/number/number_scan.h"

namespace lb {

// The longest line answer the editor takes (a BASIC string's limit); a further
// character only beeps and is not taken.
inline constexpr std::size_t kLongestLineAnswer = 255;
inline constexpr int kZoneWidth = 14;

class Console {
 public:
  explicit Console(ConsoleDevice& device) : device_(device) {}

  void clearScreen();
  // Text at the cursor, every byte drawn as its glyph.
  void print(std::string_view text) { device_.screen().write(text); }
  // Ends the line: column 1 of the next row.
  void endLine() { device_.screen().newLine(); }
  // A blank line (an empty line ended).
  void blankLine() { endLine(); }
  // To the start of the next print zone (columns 1, 15, 29, 43, 57, 71), drawing blanks
  // over the columns passed; from column 71 on, to column 1 of the next line.
  void zone();
  // Blanks up to `column` on this line (a new line first when the cursor is past it).
  void tab(int column);
  // tab(column), text, end of line: the usual "at column 15" line.
  void lineAt(int column, std::string_view text);
  void cursorLeft();
  int column() const;

  // A line answer taken at the cursor with the full line editor; nothing trimmed.
  // - Keys 32 to 255 (but 127) insert at the cursor, or replace the character under it
  //   when insert mode is off; Ins switches the mode, which is on at the start of every
  //   answer. At kLongestLineAnswer characters a further one only beeps.
  // - Backspace deletes to the left, Del under the cursor; Left and Right move; Home goes
  //   to the first character, End behind the last; Ctrl+End erases from the cursor to
  //   the end; Esc erases the whole answer. Any other key only beeps.
  // - The answer may run past column 80: it goes on at column 1 of the rows below,
  //   scrolling the screen when it must. Cells the answer leaves again show what they
  //   showed before it (so an input field of light shades comes back).
  // - Enter ends it; the cursor then stands at column 1 of the row after the answer's
  //   last row.
  std::string readLine();
  // One key, without echo.
  Key readKey();
  // Prompt, "? ", a line read as one number; refused with "?Redo from start"
  // (and "Overflow" first for a number too large) until it is one. Empty gives 0.
  // A number: optional blanks, optional sign, digits with an optional decimal point
  // (at least one digit), an optional exponent (E or D in either case, optional sign
  // and digits) unless `form` is WithoutExponent, optional blanks. A number too small
  // to hold is 0.
  double readNumber(std::string_view prompt, NumberForm form = NumberForm::WithExponent);
  void beep();

  // Lists the files matching drive:pattern, starting at `startColumn` of the cursor's
  // line (or of the next line when the cursor is past it). An entry is the name padded
  // to 8, "." (a blank without extension) and the extension padded to 3: 12 characters
  // (a longer host name is shown whole). Entries are one blank apart; one that would pass
  // column 80 starts a new line at `startColumn`. The cursor then stands at column 1 of
  // the next line. No file matches: file not found (53); errors of the listing itself
  // (a drive not ready) reach the caller as they are.
  void listFiles(Drives& drives, char drive, std::string_view pattern, int startColumn);

  ConsoleDevice& device() { return device_; }

 private:
  ConsoleDevice& device_;
};

// Lower-case a to z upper-cased; a blank directly followed by another blank removed.
std::string foldUpper(std::string_view text);
// A single key folded the same way: its upper-case character, or 0 for a key that
// produces no character.
char foldedKey(Key key);

}  // namespace lb
