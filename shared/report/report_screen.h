// The screen a report body shows its progress on, drawn only when someone sees it.
//
//   if (body.screen().shown()) body.screen().line(numberItem(number));  // one line per record
//
// With no terminal and no LBSCREEN nobody sees the screen, and a report draws nothing
// on it: shown() tells a body not to build its screen lines either.
#pragma once

#include <string_view>

namespace lb {

class Console;

class ReportScreen {
 public:
  ReportScreen(Console& console, bool shown) : console_(console), shown_(shown) {}

  bool shown() const { return shown_; }
  void clearScreen();
  void blankLine();
  // The text on a line of its own, from the cursor.
  void line(std::string_view text);
  // The text from `column`, ending the line.
  void lineAt(int column, std::string_view text);

 private:
  Console& console_;
  bool shown_;
};

}  // namespace lb
