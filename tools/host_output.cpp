// The tool's own files on the host: fresh targets only unless forced, written whole.
#include "tools/host_output.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace lb::demo {

namespace {

// Checks output targets and moves whole files between memory and disk, reporting a refused target
// or a failed stream as a ToolError that names the path. The prepare functions delete nothing:
// force only lets an existing target pass. They have to run before writeFile, which replaces an
// existing file without asking.
std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

void prepareEmptyDirectory(const fs::path& dir, bool force) {
  if (fs::exists(dir)) {
    if (!fs::is_directory(dir)) throw ToolError(quoted(dir) + " is not a directory");
    if (!force && !fs::is_empty(dir)) {
      throw ToolError(quoted(dir) + " is not empty (use --force to write into it)");
    }
    return;
  }
  fs::create_directories(dir);
}

void prepareNewFile(const fs::path& file, bool force) {
  if (fs::exists(file)) {
    if (fs::is_directory(file)) throw ToolError(quoted(file) + " is a directory");
    if (!force) throw ToolError(quoted(file) + " exists (use --force to replace it)");
    return;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void writeFile(const fs::path& file, std::string_view text) {
  // Binary mode keeps a CR LF in the text from becoming CR CR LF on Windows.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  // Tested after close, which flushes, so a failed open, write or flush all end here.
  if (!out) throw ToolError("cannot write " + quoted(file));
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  writeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ToolError("cannot read " + quoted(file));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ToolError("cannot read " + quoted(file));
  return bytes;
}

}  // namespace lb::demo
