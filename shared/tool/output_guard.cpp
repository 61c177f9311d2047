// The output's name and file held against the tree's drives and the files the tool reads.
#include "shared/tool/output_guard.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>

#include "platform/ascii_case.h"
#include "shared/tool/tool_failure.h"

namespace fs = std::filesystem;

namespace lb::tool {
namespace {

// A file's identity, when there is one: the file itself (links followed) and the name's own.
struct Identity {
  // Either is empty when its call fails. A symbolic link that leads nowhere has a name identity
  // but no file identity.
  std::optional<std::pair<dev_t, ino_t>> file;
  std::optional<std::pair<dev_t, ino_t>> name;

  explicit Identity(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) file = std::pair(st.st_dev, st.st_ino);
    if (::lstat(path.c_str(), &st) == 0) name = std::pair(st.st_dev, st.st_ino);
  }
  // Two empty optionals compare equal, so each side is tested for a value first; without that, two
  // paths that do not exist would count as one file.
  bool sameAs(const Identity& other) const { return (file && file == other.file) || (name && name == other.name); }
};

std::string dosName(char drive, const std::string& name) { return std::string(1, drive) + ":" + upperAscii(name); }

// The names in a drive directory that the suite reads (none where it cannot be listed).
std::vector<std::string> suiteNamesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms keep an unreadable directory from throwing; the loop ends with the names
  // found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (suiteFileOfName(name)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

OutputGuard::OutputGuard(const Drives& drives, std::string tool) : tool_(std::move(tool)) {
  for (char drive = 'A'; drive <= 'L'; ++drive) {
    const fs::path dir = drives.directoryOf(drive);
    std::error_code ec;
    // A drive whose directory is missing or cannot be examined is left out. The two members grow
    // together, so one index serves both in check().
    if (!fs::is_directory(dir, ec)) continue;
    driveDirectories_.push_back(dir);
    driveLetters_ += drive;
  }
}

// With no drive directories, both drive loops in check() have nothing to go through and only the
// comparison with filesRead_ can refuse.
OutputGuard OutputGuard::forTreeOfItsOwn(std::string tool) { return OutputGuard(std::move(tool)); }

OutputGuard& OutputGuard::reads(const fs::path& file, std::string shown) {
  filesRead_.push_back({file, std::move(shown)});
  return *this;
}

OutputGuard& OutputGuard::reads(HostDrives& drives, const std::vector<DosPath>& files) {
  // The host path is what gets compared; the drive form is what the refusal shows.
  for (const DosPath& file : files) reads(drives.hostPath(file), file.text());
  return *this;
}

OutputGuard& OutputGuard::mayCreate(SuiteFile kind) {
  mayCreate_.insert(kind);
  return *this;
}

OutputGuard& OutputGuard::replacesEveryLink() {
  linksReplaced_ = true;
  return *this;
}

void OutputGuard::check(const fs::path& output) const {
  const std::string shown = "cannot write " + output.string() + ": ";
  const auto suiteFile = [&](const std::string& what) {
    return ToolFailure(shown + what + ", which the suite reads and " + tool_ + " never writes");
  };
  // Identities are taken at the time of the check, not when reads() was called, so the comparison
  // is with the files as they stand now.
  const Identity target(output);
  for (const FileRead& read : filesRead_) {
    if (target.sameAs(Identity(read.file))) {
      throw ToolFailure(shown + "it is " + read.shown + ", which " + tool_ + " only reads");
    }
  }

  // A name inside a drive directory, reached by whatever path.
  const std::string name = output.filename().string();
  const std::optional<SuiteFile> kind = suiteFileOfName(name);
  // A bare file name has an empty parent path, which stat cannot find, so the current directory
  // stands in for it.
  const Identity parent(output.has_parent_path() ? output.parent_path() : fs::path("."));
  for (std::size_t i = 0; kind && i < driveDirectories_.size(); ++i) {
    // Directories are compared by device and inode, so a relative path or a link into a drive
    // still matches. A parent that does not exist matches none.
    if (!parent.file || parent.file != Identity(driveDirectories_[i]).file) continue;
    bool there = false;
    for (const std::string& existing : suiteNamesIn(driveDirectories_[i])) {
      // Case is ignored because a host that tells case apart would show "abc" as a new file beside
      // an existing "ABC", and the identity tests would miss it.
      there = there || equalsIgnoringCase(existing, name);
    }
    if (there) throw suiteFile("it is " + dosName(driveLetters_[i], name));
    // Reached only when no such name is there, so mayCreate() permits new files and never an
    // existing one.
    if (!mayCreate_.contains(*kind)) throw suiteFile("it would be " + dosName(driveLetters_[i], name));
  }

  // The file itself, under any name, on any drive.
  if (!target.name) return;
  // This catches an output outside the drives, or with an ordinary name, that is a link to a suite
  // file: a hard link "out.txt" shares its inode with the register and is refused under the
  // register's drive name.
  for (std::size_t i = 0; i < driveDirectories_.size(); ++i) {
    for (const std::string& existing : suiteNamesIn(driveDirectories_[i])) {
      if (target.sameAs(Identity(driveDirectories_[i] / existing))) {
        throw suiteFile("it is " + dosName(driveLetters_[i], existing));
      }
    }
  }
}

}  // namespace lb::tool
