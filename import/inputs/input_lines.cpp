// An input split into lines, a window of it at a time.
#include "import/inputs/input_lines.h"

#include <cstring>

#include "shared/tool/tool_failure.h"

namespace lb::importing {

// Gives out an input's lines as views into the InputWindow, counting them as it goes. The window
// is refilled only while no line end lies ahead of at_. The constructor first gathers three bytes,
// or as many as there are, to spot a byte-order mark.
InputLines::InputLines(ByteSource& input, const std::string& inputName)
    : window_(input), inputName_(inputName), at_(window_.begin()) {
  while (window_.end() - window_.begin() < 3 && window_.more()) {
  }
  at_ = window_.begin();
  if (std::string_view(at_, static_cast<std::size_t>(window_.end() - at_)).starts_with("\xEF\xBB\xBF")) at_ += 3;
}

void InputLines::tooLong() {
  window_.drain();
  throw tool::lineFailure(inputName_, number_ + 1,
                          "a line longer than " + std::to_string(kLongestLine / 1024) + " KiB");
}

bool InputLines::next(std::string_view& line) {
  window_.release(at_);
  while (true) {
    const auto size = static_cast<std::size_t>(window_.end() - at_);
    if (const void* lf = std::memchr(at_, '\n', size)) {
      line = std::string_view(at_, static_cast<std::size_t>(static_cast<const char*>(lf) - at_));
      at_ += line.size() + 1;
      break;
    }
    if (size > kLongestLine + 1) tooLong();  // longer even without a CR at its end
    if (ended_) {
      if (size == 0) return false;
      line = std::string_view(at_, size);
      at_ += size;
      break;
    }
    ended_ = !window_.more();
    // The refill keeps the bytes from begin() on but may move them, so at_ is taken afresh.
    at_ = window_.begin();
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  // The line is not yet counted here, which is why tooLong() names number_ + 1.
  if (line.size() > kLongestLine) tooLong();
  ++number_;
  return true;
}

}  // namespace lb::importing
