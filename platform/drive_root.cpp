// Checks that the drive tree exists before a program starts, so a mistyped LBDRIVES or
// a start in the wrong directory is said plainly instead of as a disk that is not ready.
#include "platform/drive_root.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/drives.h"

namespace lb {
namespace {

// "" when `path` is a directory, else what it is: "does not exist", "is not a
// directory", "cannot be reached (Permission denied)".
std::string whyNotADirectory(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return "does not exist";
    if (errno == ENOTDIR) return "is not a directory";
    return std::string("cannot be reached (") + std::strerror(errno) + ")";
  }
  if (!S_ISDIR(st.st_mode)) return "is not a directory";
  return "";
}

}  // namespace

std::optional<std::string> driveTreeProblem(const std::filesystem::path& root, bool fromVariable) {
  if (fromVariable) {
    const std::string why = whyNotADirectory(root);
    if (!why.empty()) {
      return "LBDRIVES names the directory " + root.string() + ", which " + why +
             "; set LBDRIVES to the directory that holds the drives A to L";
    }
  }
  const std::filesystem::path programDisk = root / "A";
  const std::string why = whyNotADirectory(programDisk);
  if (why.empty()) return std::nullopt;
  if (fromVariable) {
    return "no drive A in the directory " + root.string() + " that LBDRIVES names (" + programDisk.string() + " " +
           why + ")";
  }
  return "no drive A in the current directory " + root.string() + " (" + programDisk.string() + " " + why +
         "); LBDRIVES is not set: set it to the directory that holds the drives A to L";
}

std::optional<std::string> driveTreeProblemFromEnvironment() {
  const char* value = std::getenv("LBDRIVES");
  const bool fromVariable = value != nullptr && *value != '\0';
  return driveTreeProblem(HostDrives::rootFromEnvironment(), fromVariable);
}

}  // namespace lb
