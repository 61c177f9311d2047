// The input of an import, a file or standard input, read in pieces through the platform's file calls.
#pragma once

#include <cstddef>
#include <string>

#include "import/inputs/byte_source.h"
#include "platform/file_calls.h"

namespace lb::importing {

inline constexpr std::size_t kLargestInput = 64 * 1024 * 1024;

class InputFile : public ByteSource {
 public:
  // `path` "-" is standard input. A file that cannot be opened is a ToolFailure
  // "cannot read NAME" with the system's words, as every failed read is.
  InputFile(const std::string& path, FileCalls& calls = systemFileCalls());
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Up to `most` more bytes into `into`, 0 at the end. More than kLargestInput bytes in
  // all is a ToolFailure.
  std::size_t read(char* into, std::size_t most) override;
  // "standard input" or the path, as the messages name the input.
  const std::string& name() const { return name_; }

 private:
  FileCalls& calls_;
  std::string name_;
  int fd_;
  bool standardInput_;
  std::size_t total_ = 0;
};

}  // namespace lb::importing
