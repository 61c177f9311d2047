// An input split into lines.
#include "import/inputs/input_lines.h"

#include "shared/tool/tool_failure.h"

namespace lb::importing {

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
