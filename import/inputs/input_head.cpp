// The look-ahead read once and replayed in front of the rest of the input.
#include "import/inputs/input_head.h"

#include <algorithm>
#include <cstring>

namespace lb::importing {

InputHead::InputHead(ByteSource& source) : source_(source), head_(kLookAhead, '\0') {
  std::size_t size = 0;
  // A source may give fewer bytes than asked for, so only 0 counts as the end. An input that just
  // fills the buffer is not marked whole, its end being unseen.
  while (size < head_.size()) {
    const std::size_t n = source_.read(head_.data() + size, head_.size() - size);
    if (n == 0) {
      whole_ = true;
      break;
    }
    size += n;
  }
  head_.resize(size);
}

std::string_view InputHead::completeLines() const {
  if (whole_) return head_;
  // The look-ahead may stop inside a line, so what follows the last line feed is left out.
  const std::size_t end = head_.find_last_of('\n');
  return end == std::string::npos ? std::string_view() : std::string_view(head_).substr(0, end + 1);
}

std::size_t InputHead::read(char* into, std::size_t most) {
  if (given_ < head_.size()) {
    const std::size_t n = std::min(most, head_.size() - given_);
    std::memcpy(into, head_.data() + given_, n);
    given_ += n;
    return n;
  }
  // Once the end has been seen, the source is not asked again.
  return whole_ ? 0 : source_.read(into, most);
}

}  // namespace lb::importing
