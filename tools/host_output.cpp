// The tool's own files on the host: fresh targets only unless forced, written whole.
#include "tools/host_output.h"

#include <fstream>
#include <iterator>

#include "shared/tool/tool_failure.h"
#include "shared/tool/tool_output.h"

namespace fs = std::filesystem;

namespace lb::demo {

namespace {

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

void prepareEmptyDirectory(const fs::path& dir, bool force) {
  if (fs::exists(dir)) {
    if (!fs::is_directory(dir)) throw tool::ToolFailure(quoted(dir) + " is not a directory");
    if (!force && !fs::is_empty(dir)) {
      throw tool::ToolFailure(quoted(dir) + " is not empty (use --force to write into it)");
    }
    return;
  }
  fs::create_directories(dir);
}

void prepareNewFile(const fs::path& file, bool force) {
  if (fs::exists(file)) {
    if (fs::is_directory(file)) throw tool::ToolFailure(quoted(file) + " is a directory");
    if (!force) throw tool::ToolFailure(quoted(file) + " exists (use --force to replace it)");
    return;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void writeFile(const fs::path& file, std::string_view text) {
  tool::ToolOutput output = tool::ToolOutput::toFile(file);
  output.write(text);
  output.commit();
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  writeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw tool::ToolFailure("cannot read " + quoted(file));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw tool::ToolFailure("cannot read " + quoted(file));
  return bytes;
}

}  // namespace lb::demo
