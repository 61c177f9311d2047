// The tool's own files on the host: fresh targets only unless forced, written whole.
#include "tools/host_output.h"

#include <fstream>
#include <iterator>

#include "shared/tool/tool_failure.h"
#include "shared/tool/tool_output.h"

namespace fs = std::filesystem;

namespace lb::demo {

namespace {

// Prepares targets on the host, then writes or reads whole files there. A caller first runs
// prepareEmptyDirectory or prepareNewFile, which refuse an unsuitable target with a ToolFailure,
// and then hands writeFile an OutputGuard that governs what may be replaced.
std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

void prepareEmptyDirectory(const fs::path& dir, bool force) {
  if (fs::exists(dir)) {
    if (!fs::is_directory(dir)) throw tool::ToolFailure(quoted(dir) + " is not a directory");
    // With force, the files already there stay; nothing is cleared.
    if (!force && !fs::is_empty(dir)) {
      throw tool::ToolFailure(quoted(dir) + " is not empty (use --force to write into it)");
    }
    return;
  }
  fs::create_directories(dir);
}

void prepareNewFile(const fs::path& file, bool force, const tool::OutputGuard& guard) {
  guard.check(file);
  std::error_code ec;
  // symlink_status looks at the link itself, so a link that leads nowhere still counts as
  // existing.
  if (fs::exists(fs::symlink_status(file, ec))) {
    // This check follows links and comes before the one on force, so a directory, or a link to
    // one, is refused even with force.
    if (fs::is_directory(file, ec)) throw tool::ToolFailure(quoted(file) + " is a directory");
    if (!force) throw tool::ToolFailure(quoted(file) + " exists (use --force to replace it)");
    return;
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

tool::OutputGuard demoOutputGuard(bool registers) {
  tool::OutputGuard guard(HostDrives(HostDrives::rootFromEnvironment()), "lbdemo");
  if (registers) guard.mayCreate(SuiteFile::Register);
  return std::move(guard.replacesEveryLink());
}

tool::OutputGuard demoTreeGuard() {
  return std::move(tool::OutputGuard::forTreeOfItsOwn("lbdemo").replacesEveryLink());
}

void writeFile(const fs::path& file, std::string_view text, const tool::OutputGuard& guard) {
  tool::ToolOutput output = tool::ToolOutput::toFile(file, guard);
  output.write(text);
  // Without the commit the output would be dropped and an old file would stay as it was.
  output.commit();
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes, const tool::OutputGuard& guard) {
  writeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), guard);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw tool::ToolFailure("cannot read " + quoted(file));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read error ends the iterators just as the end of the file does, so it has to be asked for
  // afterwards.
  if (in.bad()) throw tool::ToolFailure("cannot read " + quoted(file));
  return bytes;
}

}  // namespace lb::demo
