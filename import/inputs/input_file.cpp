// The input opened through the file calls and read until its end, within its bound.
#include "import/inputs/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "shared/tool/tool_failure.h"

namespace lb::importing {

InputFile::InputFile(const std::string& path, FileCalls& calls)
    : calls_(calls), name_(path == "-" ? "standard input" : path), standardInput_(path == "-") {
  // Set in the body because fd_ is declared before standardInput_: in the initializer list it
  // would read the flag before it is set.
  fd_ = standardInput_ ? STDIN_FILENO : calls_.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd_ < 0) throw tool::hostFileFailure(errno, "cannot read " + name_);
}

InputFile::~InputFile() {
  // Standard input was not opened here, so it is left open.
  if (!standardInput_) calls_.close(fd_);
}

std::size_t InputFile::read(char* into, std::size_t most) {
  ssize_t n = 0;
  do {
    // A read that a signal interrupts before it gets any bytes is made again.
    n = ::read(fd_, into, most);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw tool::hostFileFailure(errno, "cannot read " + name_);
  total_ += static_cast<std::size_t>(n);
  // Exactly kLargestInput bytes still pass; the piece that goes over is not handed on.
  if (total_ > kLargestInput) {
    throw tool::ToolFailure(name_ + " is larger than " + std::to_string(kLargestInput >> 20) + " MiB");
  }
  return static_cast<std::size_t>(n);
}

}  // namespace lb::importing
