// The drives A to L as the directories A to L under one root on the host.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/fd_io.h"
#include "platform/host_files.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperAscii(c);
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  }
  return true;
}

char checkedDriveLetter(char drive) {
  char letter = upperAscii(drive);
  if (letter < 'A' || letter > 'L') {
    throw LbError(ErrorNumber::BadFileName, std::string("bad drive letter '") + drive + "'");
  }
  return letter;
}

// The drive's directory; one that is missing (or not a directory) is a disk not ready.
fs::path driveDirectory(const fs::path& root, char drive) {
  char letter = checkedDriveLetter(drive);
  fs::path dir = root / std::string(1, letter);
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    throw LbError(ErrorNumber::DiskNotReady, std::string("drive ") + letter + ": " + dir.string());
  }
  return dir;
}

// The names in a directory, "." and ".." left out.
std::vector<std::string> directoryNames(const fs::path& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) {
      throw LbError(ErrorNumber::DiskNotReady, "drive directory " + dir.string() + " vanished");
    }
    throwErrno(err, "listing " + dir.string());
  }
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    dirent* entry = ::readdir(d);
    if (entry == nullptr) {
      int err = errno;
      ::closedir(d);
      if (err != 0) throwErrno(err, "listing " + dir.string());
      break;
    }
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.emplace_back(name);
  }
  return names;
}

// A DOS path resolved on the host: the drive directory and the host name, which is
// the existing file's name (matched ignoring case) or else the upper-case name.
struct Resolved {
  fs::path dir;
  std::string hostName;
  bool exists = false;
  fs::path path() const { return dir / hostName; }
};

Resolved resolve(const fs::path& root, const DosPath& dosPath) {
  checkedDriveLetter(dosPath.drive);
  checkFileName(dosPath.name);
  Resolved r;
  r.dir = driveDirectory(root, dosPath.drive);
  struct stat st {};
  if (::lstat((r.dir / dosPath.name).c_str(), &st) == 0) {  // an exact match wins
    r.hostName = dosPath.name;
    r.exists = true;
    return r;
  }
  std::optional<std::string> best;  // of several case variants, the first in byte order
  for (std::string& name : directoryNames(r.dir)) {
    if (equalsIgnoringCase(name, dosPath.name) && (!best || name < *best)) best = std::move(name);
  }
  r.exists = best.has_value();
  r.hostName = best ? *best : upperAscii(dosPath.name);
  return r;
}

// Opens a file that must be a regular one (a directory, FIFO or device on a drive is
// a bad file mode). O_NONBLOCK keeps a FIFO from hanging the open; it is cleared again.
// Returns 0 or an errno value.
int openRegular(const fs::path& path, int flags, fdio::UniqueFd* out) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return errno;
  fdio::UniqueFd owned(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EISDIR;
  int fl = ::fcntl(fd, F_GETFL);
  if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return errno;
  *out = std::move(owned);
  return 0;
}

// Opens the file at `r`, which did not exist at the look-up, creating it under the
// upper-case name. O_EXCL: nothing is ever created through a symbolic link. When
// another process makes the file first, the existing one is opened instead and
// `r->exists` says so.
fdio::UniqueFd createNew(const fs::path& root, const DosPath& dosPath, int flags, Resolved* r) {
  fdio::UniqueFd fd;
  for (int round = 0; round < 4; ++round) {
    if (round > 0) *r = resolve(root, dosPath);
    int err = r->exists ? openRegular(r->path(), flags, &fd)
                        : openRegular(r->path(), flags | O_CREAT | O_EXCL, &fd);
    if (err == 0) return fd;
    bool raced = r->exists ? err == ENOENT : err == EEXIST;
    if (!raced || round == 3) throwErrno(err, "creating " + dosPath.text() + " (" + r->path().string() + ")");
  }
  return fd;
}

// Reads from the current position to the end of the file straight into `out`, sized
// by the file's length first: the sorted list of a large register is read in one
// piece, without growing a string chunk by chunk. A file that grows meanwhile is
// still read to its end. Returns 0 or an errno value.
int readWholeFile(int fd, std::string* out) {
  struct stat st {};
  std::size_t expected = 0;
  if (::fstat(fd, &st) == 0 && st.st_size > 0) expected = static_cast<std::size_t>(st.st_size);
  out->assign(expected + 1, '\0');  // one byte more, so the end shows on the next read
  std::size_t used = 0;
  for (;;) {
    if (used == out->size()) out->resize(out->size() * 2);
    const ssize_t n = ::read(fd, out->data() + used, out->size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      out->resize(used);
      return err;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  out->resize(used);
  return 0;
}

}  // namespace

HostDrives::HostDrives(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path HostDrives::rootFromEnvironment() {
  const char* value = std::getenv("LBDRIVES");
  std::error_code ec;
  fs::path root = (value != nullptr && *value != '\0') ? fs::path(value) : fs::current_path(ec);
  if (ec) return fs::path(".");
  fs::path absolute = fs::absolute(root, ec);
  return ec ? root : absolute;
}

std::filesystem::path HostDrives::hostPath(const DosPath& path) { return resolve(root_, path).path(); }

std::unique_ptr<RandomFile> HostDrives::openRandom(const DosPath& path, std::size_t recordLength,
                                                   RandomAccess access, bool* created) {
  if (created != nullptr) *created = false;
  Resolved r = resolve(root_, path);
  if (recordLength == 0) {
    throw LbError(ErrorNumber::IllegalFunctionCall, "record length 0 for " + path.text());
  }
  const std::string what = path.text() + " (" + r.path().string() + ")";
  fdio::UniqueFd fd;
  if (access == RandomAccess::ReadOnly) {
    if (!r.exists) return makeHostRandomFile(fdio::UniqueFd(), recordLength, false, what);
    int err = openRegular(r.path(), O_RDONLY, &fd);
    if (err == ENOENT) return makeHostRandomFile(fdio::UniqueFd(), recordLength, false, what);
    if (err != 0) throwErrno(err, "opening " + what);
    return makeHostRandomFile(std::move(fd), recordLength, false, what);
  }
  if (r.exists) {
    if (int err = openRegular(r.path(), O_RDWR, &fd)) throwErrno(err, "opening " + what);
    return makeHostRandomFile(std::move(fd), recordLength, true, what);
  }
  fd = createNew(root_, path, O_RDWR, &r);
  if (created != nullptr) *created = !r.exists;
  return makeHostRandomFile(std::move(fd), recordLength, true, what);
}

std::unique_ptr<LineInput> HostDrives::openLineInput(const DosPath& path) {
  Resolved r = resolve(root_, path);
  const std::string what = path.text() + " (" + r.path().string() + ")";
  if (!r.exists) throw LbError(ErrorNumber::FileNotFound, "no file " + what);
  fdio::UniqueFd fd;
  if (int err = openRegular(r.path(), O_RDONLY, &fd)) throwErrno(err, "opening " + what);
  std::string bytes;
  if (int err = readWholeFile(fd.get(), &bytes)) throwErrno(err, "reading " + what);
  return lineInputOverBytes(std::move(bytes));
}

std::unique_ptr<TextOutput> HostDrives::createText(const DosPath& path) {
  Resolved r = resolve(root_, path);
  const std::string what = path.text() + " (" + r.path().string() + ")";
  fdio::UniqueFd fd;
  if (r.exists) {
    if (int err = openRegular(r.path(), O_WRONLY | O_TRUNC, &fd)) throwErrno(err, "replacing " + what);
  } else {
    fd = createNew(root_, path, O_WRONLY | O_TRUNC, &r);
  }
  return makeHostTextOutput(std::move(fd), what);
}

bool HostDrives::exists(const DosPath& path) { return resolve(root_, path).exists; }

void HostDrives::remove(const DosPath& path) {
  Resolved r = resolve(root_, path);
  if (!r.exists) throw LbError(ErrorNumber::FileNotFound, "no file " + path.text() + " to remove");
  if (::unlink(r.path().c_str()) != 0) throwErrno(errno, "removing " + r.path().string());
}

void HostDrives::rename(const DosPath& from, const DosPath& to) {
  Resolved source = resolve(root_, from);
  Resolved target = resolve(root_, to);
  if (!source.exists) {
    throw LbError(ErrorNumber::FileNotFound, "no file " + from.text() + " to rename");
  }
  if (::rename(source.path().c_str(), target.path().c_str()) != 0) {
    throwErrno(errno, "renaming " + source.path().string() + " to " + target.path().string());
  }
}

std::vector<std::string> HostDrives::list(char drive, std::string_view pattern) {
  checkedDriveLetter(drive);
  checkFileName(pattern);  // a pattern holding a drive or a path is a bad file name
  fs::path dir = driveDirectory(root_, drive);
  std::vector<std::string> found;
  for (const std::string& name : directoryNames(dir)) {
    if (!isShortDosName(name) || !matchesDosPattern(name, pattern)) continue;
    struct stat st {};
    if (::stat((dir / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back(upperAscii(name));
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace lb
