// The first bytes of an input read ahead, so that its form can be told, then given out again with the rest.
#pragma once

#include <string>
#include <string_view>

#include "import/inputs/byte_source.h"

namespace lb::importing {

// How far ahead the form of an input is looked for: its first rows, within this bound.
inline constexpr std::size_t kLookAhead = 256 * 1024;

class InputHead : public ByteSource {
 public:
  // Reads up to kLookAhead bytes of `source` at once.
  explicit InputHead(ByteSource& source);

  // The bytes read ahead, and whether they are the whole input.
  std::string_view head() const { return head_; }
  bool whole() const { return whole_; }
  // The head's complete lines: all of it when it is the whole input, else up to its last line end.
  std::string_view completeLines() const;

  // The head again, then the rest of the input.
  std::size_t read(char* into, std::size_t most) override;

 private:
  ByteSource& source_;
  std::string head_;
  std::size_t given_ = 0;
  bool whole_ = false;
};

}  // namespace lb::importing
