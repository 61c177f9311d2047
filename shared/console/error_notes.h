// The plain-words lines of the errors a program has shown, for standard error.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

// Each line goes out behind "NAME: ", as one line (control characters shown as "?").
// In scripted use a line is written when its error is shown; on a terminal, which the
// full screen covers, the lines are held and written in order once the terminal is
// given back: at the program's end, or before another program is started.
class ErrorNotes {
 public:
  ErrorNotes(std::ostream& out, std::string_view programName) : out_(out), programName_(programName) {}

  // True on a terminal: hold the lines until flush().
  void holdUntilFlush(bool hold) { hold_ = hold; }
  void say(std::string_view line);
  // Writes the held lines.
  void flush();
  // Writes the held lines and holds no more: the program's screen is gone for good.
  void release() {
    hold_ = false;
    flush();
  }

 private:
  void write(std::string_view line);

  std::ostream& out_;
  std::string programName_;
  bool hold_ = false;
  std::vector<std::string> held_;
};

}  // namespace lb
