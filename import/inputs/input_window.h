// An input's bytes seen through a window that holds the row or line being read, refilled as it is read.
#pragma once

#include <cstddef>
#include <vector>

#include "import/inputs/byte_source.h"

namespace lb::importing {

class InputWindow {
 public:
  explicit InputWindow(ByteSource& source);

  // The bytes read and not yet let go: from begin() to end().
  const char* begin() const { return buffer_.data() + begin_; }
  const char* end() const { return buffer_.data() + end_; }
  // Lets go of the bytes before `at` (a position in the window).
  void release(const char* at) { begin_ = static_cast<std::size_t>(at - buffer_.data()); }
  // Reads another piece after end(), the bytes from begin() on kept (they may move:
  // positions taken before are then stale). False at the end of the input.
  bool more();
  // Reads the rest of the input and lets it go: a read that fails is said even when
  // what was read already has failed the import.
  void drain();

 private:
  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace lb::importing
