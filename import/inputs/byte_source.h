// Where an input's bytes come from, a piece at a time: the input file, or bytes in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace lb::importing {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `most` more bytes into `into`; 0 at the end. A failed read is a ToolFailure.
  virtual std::size_t read(char* into, std::size_t most) = 0;
};

// Bytes held by the caller, given out in pieces as a file's would be.
class MemoryBytes : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : rest_(bytes) {}
  std::size_t read(char* into, std::size_t most) override {
    const std::size_t n = std::min(most, rest_.size());
    if (n > 0) std::memcpy(into, rest_.data(), n);
    rest_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view rest_;
};

}  // namespace lb::importing
