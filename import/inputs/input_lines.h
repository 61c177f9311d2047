// An input's lines read as they come, numbered, each within a bound.
#pragma once

#include <string>
#include <string_view>

#include "import/inputs/byte_source.h"
#include "import/inputs/input_window.h"

namespace lb::importing {

inline constexpr std::size_t kLongestLine = 64 * 1024;

// The lines of the input, ended by LF or CR LF (a last line without an end counts), a
// byte-order mark at the start dropped. A line longer than kLongestLine is a ToolFailure
// naming `inputName` and its number, thrown once the rest of the input is read.
class InputLines {
 public:
  InputLines(ByteSource& input, const std::string& inputName);

  // The next line, valid until the next call; false after the last.
  bool next(std::string_view& line);
  int number() const { return number_; }  // the line's number, from 1

 private:
  [[noreturn]] void tooLong();

  InputWindow window_;
  const std::string& inputName_;
  const char* at_;
  bool ended_ = false;
  int number_ = 0;
};

}  // namespace lb::importing
