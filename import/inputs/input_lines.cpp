// Reading an input within its bound and splitting it into lines.
#include "import/inputs/input_lines.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "shared/tool/tool_failure.h"

namespace lb::importing {

std::string readInput(const std::string& path) {
  const bool standardInput = path == "-";
  const std::string shown = standardInput ? "standard input" : path;
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw tool::hostFileFailure(errno, "cannot read " + shown);
  std::string bytes;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      if (!standardInput) ::close(fd);
      throw tool::hostFileFailure(err, "cannot read " + shown);
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > kLargestInput) {
      if (!standardInput) ::close(fd);
      throw tool::ToolFailure(shown + " is larger than " + std::to_string(kLargestInput >> 20) + " MiB");
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (!standardInput) ::close(fd);
  return bytes;
}

std::vector<std::string_view> splitInputLines(std::string_view bytes, const std::string& inputName) {
  std::vector<std::string_view> lines;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kLongestLine) {
      throw tool::lineFailure(inputName, static_cast<int>(lines.size() + 1),
                              "a line longer than " + std::to_string(kLongestLine / 1024) + " KiB");
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace lb::importing
