// The drives A to L as the directories A to L under one root on the host.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

#include "platform/ascii_case.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/fd_io.h"
#include "platform/host_files.h"
#include "platform/replacing_file.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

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
  // The directory's names, when the look-up listed them (a name not found as given):
  // the step that follows uses them rather than listing the directory again.
  std::optional<std::vector<std::string>> listed;
  fs::path path() const { return dir / hostName; }
  const std::vector<std::string>& names() {
    if (!listed) listed = directoryNames(dir);
    return *listed;
  }
};

Resolved resolve(const fs::path& root, const DosPath& dosPath) {
  const char letter = checkedDriveLetter(dosPath.drive);
  checkFileName(dosPath.name);
  Resolved r;
  r.dir = root / std::string(1, letter);
  struct stat st {};
  // An exact match wins; a name found in it shows the drive's directory is there.
  // Only a name not found asks whether the drive is ready.
  if (::lstat((r.dir / dosPath.name).c_str(), &st) == 0) {
    r.hostName = dosPath.name;
    r.exists = true;
    return r;
  }
  r.dir = driveDirectory(root, dosPath.drive);
  std::optional<std::string> best;  // of several case variants, the first in byte order
  for (const std::string& name : r.names()) {
    if (equalsIgnoringCase(name, dosPath.name) && (!best || name < *best)) best = name;
  }
  r.exists = best.has_value();
  r.hostName = best ? *best : upperAscii(dosPath.name);
  return r;
}

// Every name among `names` that equals `name` ignoring case, in byte order.
std::vector<std::string> caseVariants(const std::vector<std::string>& names, std::string_view name) {
  std::vector<std::string> found;
  for (const std::string& entry : names) {
    if (equalsIgnoringCase(entry, name)) found.push_back(entry);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The same in the drive directory, listed now.
std::vector<std::string> caseVariants(const fs::path& dir, std::string_view name) {
  return caseVariants(directoryNames(dir), name);
}

bool isRegularFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes the entries `names` of `dir` that are links or regular files, but `keep`;
// one that has gone meanwhile is no failure. Anything else (a directory, a FIFO) is
// left for the open to refuse.
void removeEntries(const fs::path& dir, const std::vector<std::string>& names, std::string_view keep,
                   FileCalls& calls) {
  for (const std::string& name : names) {
    if (name == keep) continue;
    const fs::path path = dir / name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !(S_ISLNK(st.st_mode) || S_ISREG(st.st_mode))) continue;
    if (calls.unlink(path.c_str()) != 0 && errno != ENOENT) throwErrno(errno, "removing " + path.string());
  }
}

// What stands at a name that is to be written: nothing, a file or a link (replaced or
// removed as a name), or something that no file can take the place of: a directory is
// a bad file mode, a FIFO, device or socket a device that is not available.
void checkReplaceable(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return;
  throwErrno(S_ISDIR(st.st_mode) ? EISDIR : ENXIO, path.string() + " is not a file; nothing is written there");
}

// Opens a file that must be a regular one (a directory, FIFO or device on a drive is
// a bad file mode). O_NONBLOCK keeps a FIFO from hanging the open; it is cleared again.
// Returns 0 or an errno value.
int openRegular(const fs::path& path, int flags, fdio::UniqueFd* out, FileCalls& calls) {
  int fd = calls.open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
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

// A file that is written is never followed through a symbolic link: the link could
// lead anywhere outside the drives.
LbError notThroughLinks(const fs::path& path) {
  return LbError(ErrorNumber::DiskWriteProtected,
                 path.string() + " is a symbolic link; files are not written through links");
}

// Opens the file at `r`, which did not exist at the look-up, creating it under the
// upper-case name. O_EXCL: nothing is ever created through a symbolic link. When
// another process makes the file first, the existing one is opened instead and
// `r->exists` says so.
fdio::UniqueFd createNew(const fs::path& root, const DosPath& dosPath, int flags, Resolved* r, FileCalls& calls) {
  fdio::UniqueFd fd;
  for (int round = 0; round < 4; ++round) {
    if (round > 0) *r = resolve(root, dosPath);
    int err = r->exists ? openRegular(r->path(), flags | O_NOFOLLOW, &fd, calls)
                        : openRegular(r->path(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, &fd, calls);
    if (err == ELOOP) throw notThroughLinks(r->path());
    if (err == 0) return fd;
    bool raced = r->exists ? err == ENOENT : err == EEXIST;
    if (!raced || round == 3) throwErrno(err, "creating " + dosPath.text() + " (" + r->path().string() + ")");
  }
  return fd;
}

class HostDriveLock : public DriveLock {
 public:
  std::vector<fdio::UniqueFd> held;  // closing a descriptor releases its flock
};

}  // namespace

HostDrives::HostDrives(std::filesystem::path root, FileCalls& calls) : root_(std::move(root)), calls_(calls) {}

std::filesystem::path HostDrives::rootFromEnvironment() {
  const char* value = std::getenv("LBDRIVES");
  std::error_code ec;
  fs::path root = (value != nullptr && *value != '\0') ? fs::path(value) : fs::current_path(ec);
  if (ec) return fs::path(".");
  fs::path absolute = fs::absolute(root, ec);
  return ec ? root : absolute;
}

std::filesystem::path HostDrives::hostPath(const DosPath& path) { return resolve(root_, path).path(); }

std::unique_ptr<RandomFile> HostDrives::openRandom(const DosPath& path, std::size_t recordLength, RandomAccess access,
                                                   bool* created) {
  if (created != nullptr) *created = false;
  Resolved r = resolve(root_, path);
  if (recordLength == 0) {
    throw LbError(ErrorNumber::IllegalFunctionCall, "record length 0 for " + path.text());
  }
  const std::string what = path.text() + " (" + r.path().string() + ")";
  fdio::UniqueFd fd;
  if (access == RandomAccess::ReadCreating && !r.exists) {
    try {
      fd = createNew(root_, path, O_RDONLY, &r, calls_);
      if (created != nullptr) *created = !r.exists;
      return makeHostRandomFile(std::move(fd), recordLength, false, what, calls_);
    } catch (const LbError& e) {
      if (e.errorNumber() != ErrorNumber::DiskWriteProtected) throw;
      return makeHostRandomFile(fdio::UniqueFd(), recordLength, false, what, calls_);
    }
  }
  if (access != RandomAccess::ReadWrite) {
    if (!r.exists) return makeHostRandomFile(fdio::UniqueFd(), recordLength, false, what, calls_);
    int err = openRegular(r.path(), O_RDONLY, &fd, calls_);
    if (err == ENOENT) return makeHostRandomFile(fdio::UniqueFd(), recordLength, false, what, calls_);
    if (err != 0) throwErrno(err, "opening " + what);
    return makeHostRandomFile(std::move(fd), recordLength, false, what, calls_);
  }
  // A record file is written in place (FILEDATE gets its entries appended), so it must
  // be this drive's own file: not a link, symbolic or hard, and nothing but a file.
  struct stat st {};
  if (r.exists && ::lstat(r.path().c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    throw LbError(ErrorNumber::DiskWriteProtected,
                  r.path().string() + " is not a regular file; record files are written only into files");
  }
  fd = createNew(root_, path, O_RDWR, &r, calls_);
  if (::fstat(fd.get(), &st) == 0 && st.st_nlink > 1) {
    throw LbError(ErrorNumber::DiskWriteProtected,
                  r.path().string() + " has other hard links; files are not written through links");
  }
  if (created != nullptr) *created = !r.exists;
  return makeHostRandomFile(std::move(fd), recordLength, true, what, calls_);
}

std::unique_ptr<LineInput> HostDrives::openLineInput(const DosPath& path) {
  Resolved r = resolve(root_, path);
  const std::string what = path.text() + " (" + r.path().string() + ")";
  if (!r.exists) throw LbError(ErrorNumber::FileNotFound, "no file " + what);
  fdio::UniqueFd fd;
  if (int err = openRegular(r.path(), O_RDONLY, &fd, calls_)) throwErrno(err, "opening " + what);
  return lineInputOverFile(std::move(fd), what);
}

std::unique_ptr<TextOutput> HostDrives::createText(const DosPath& path) {
  Resolved r = resolve(root_, path);
  const std::string what = path.text() + " (" + r.path().string() + ")";
  // One file under the name afterwards: the new one, under the name of the regular
  // file found (kept as the user named it) or else the upper-case name; never a
  // second case variant that a later reader could take for it.
  const std::vector<std::string> variants = caseVariants(r.names(), path.name);
  std::string keep;
  if (r.exists && isRegularFile(r.path())) {
    keep = r.hostName;
  } else {
    for (const std::string& name : variants) {
      if (isRegularFile(r.dir / name)) {
        keep = name;
        break;
      }
    }
  }
  const std::string target = keep.empty() ? upperAscii(path.name) : keep;
  checkReplaceable(r.dir / target);
  removeEntries(r.dir, variants, keep, calls_);
  // A run that was killed left its temporary files behind: the next one that writes
  // on the drive takes them away (found in the same listing).
  removeLeftoverTemporaries(r.dir, r.names(), calls_);
  ReplacingFile file(r.dir, target, calls_);
  if (int err = file.create()) throwErrno(err, "creating " + what);
  return makeReplacingTextOutput(std::move(file), what, calls_);
}

std::unique_ptr<TextOutput> HostDrives::createWorkText(const DosPath& path) {
  Resolved r = resolve(root_, path);
  const std::string what = path.text() + " (" + r.path().string() + ")";
  // Whatever stands at the name (a file, a link, any case variant) goes, and the file
  // is created afresh: nothing is ever written through what was there.
  for (int round = 0; round < 4; ++round) {
    const fs::path created = r.dir / upperAscii(path.name);
    checkReplaceable(created);
    // The first round takes the names the look-up listed, if it listed them; a later one
    // (another program made the file meanwhile) lists them anew.
    if (round > 0) r.listed.reset();
    removeEntries(r.dir, caseVariants(r.names(), path.name), {}, calls_);
    const int fd = calls_.open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return makeWorkTextOutput(fdio::UniqueFd(fd), what, calls_);
    if (errno != EEXIST || round == 3) throwErrno(errno, "creating " + what);
  }
  throwErrno(EEXIST, "creating " + what);
}

bool HostDrives::exists(const DosPath& path) { return resolve(root_, path).exists; }

void HostDrives::remove(const DosPath& path) {
  Resolved r = resolve(root_, path);
  if (!r.exists) throw LbError(ErrorNumber::FileNotFound, "no file " + path.text() + " to remove");
  // Every case variant goes: a file left under another case would be found next.
  for (const std::string& name : caseVariants(r.dir, path.name)) {
    const fs::path victim = r.dir / name;
    if (calls_.unlink(victim.c_str()) != 0 && errno != ENOENT) throwErrno(errno, "removing " + victim.string());
  }
}

void HostDrives::rename(const DosPath& from, const DosPath& to) {
  Resolved source = resolve(root_, from);
  Resolved target = resolve(root_, to);
  if (!source.exists) {
    throw LbError(ErrorNumber::FileNotFound, "no file " + from.text() + " to rename");
  }
  if (!isRegularFile(source.path())) {
    throw LbError(ErrorNumber::BadFileMode, source.path().string() + " is not a regular file");
  }
  // The target's other case variants go first, so that its name then means only the
  // renamed file; the entry itself (a link too) is replaced, never followed.
  removeEntries(target.dir, caseVariants(target.dir, to.name), target.hostName, calls_);
  if (calls_.rename(source.path().c_str(), target.path().c_str()) != 0) {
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

std::unique_ptr<DriveLock> HostDrives::lockDrives(std::string_view letters) {
  struct Directory {
    dev_t dev;
    ino_t ino;
    fdio::UniqueFd fd;
  };
  std::vector<Directory> dirs;
  for (const char drive : letters) {
    const fs::path dir = root_ / std::string(1, checkedDriveLetter(drive));
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;  // not ready: nothing on it to guard
    fdio::UniqueFd owned(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) continue;
    const bool seen = std::any_of(dirs.begin(), dirs.end(),
                                  [&](const Directory& d) { return d.dev == st.st_dev && d.ino == st.st_ino; });
    if (!seen) dirs.push_back(Directory{st.st_dev, st.st_ino, std::move(owned)});
  }
  // One order for every program, so two never wait for each other.
  std::sort(dirs.begin(), dirs.end(),
            [](const Directory& a, const Directory& b) { return a.dev != b.dev ? a.dev < b.dev : a.ino < b.ino; });
  auto lock = std::make_unique<HostDriveLock>();
  for (Directory& d : dirs) {
    int r;
    do {
      r = ::flock(d.fd.get(), LOCK_EX);
    } while (r != 0 && errno == EINTR);
    // A file system without locks (some network ones) leaves the drive unguarded.
    if (r == 0) lock->held.push_back(std::move(d.fd));
  }
  return lock;
}

}  // namespace lb
