// The window moved along the input: kept bytes to the front, a fresh piece after them.
#include "import/inputs/input_window.h"

#include <cstring>

namespace lb::importing {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

InputWindow::InputWindow(ByteSource& source) : source_(source), buffer_(4 * kPiece) {}

bool InputWindow::more() {
  if (ended_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < kPiece) buffer_.resize(end_ + kPiece);
  const std::size_t n = source_.read(buffer_.data() + end_, buffer_.size() - end_);
  if (n == 0) {
    ended_ = true;
    return false;
  }
  end_ += n;
  return true;
}

void InputWindow::drain() {
  while (true) {
    begin_ = end_;
    if (!more()) return;
  }
}

}  // namespace lb::importing
