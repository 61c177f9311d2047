// Files put in place whole: a temporary file beside the name, synced, renamed over it.
#include "platform/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".~lb-";
// Of the file's own name, this much is kept in its temporary name (for whoever looks).
constexpr std::size_t kNameShown = 64;

// The temporary files this program holds now: none of them is a leftover.
std::set<std::string>& heldTemporaries() {
  // One set for the whole process: create() adds a path, renameIntoPlace() and abandon() take it
  // out, and isLeftover() consults it.
  static std::set<std::string> held;
  return held;
}

// ".~lb-PID-N-NAME": the program that writes it, a number of its own, the name.
std::string temporaryName(std::string_view name, unsigned serial) {
  // For process 4321, serial 7 and HOUSE.NBR this gives ".~lb-4321-7-HOUSE.NBR". temporaryOwner()
  // parses the same layout, so the two must change together.
  std::string out(kTemporaryPrefix);
  out += std::to_string(::getpid());
  out += '-';
  out += std::to_string(serial);
  out += '-';
  out += name.substr(0, kNameShown);
  return out;
}

// The process number in a temporary name; 0 when there is none.
pid_t temporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return 0;
  name.remove_prefix(kTemporaryPrefix.size());
  long pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // Zero and negative numbers are refused because kill() would take them for process groups. The
  // test for the end of the name must come before *end is read.
  if (ec != std::errc{} || pid <= 0 || end == name.data() + name.size() || *end != '-') return 0;
  std::string_view rest(end + 1, static_cast<std::size_t>(name.data() + name.size() - end - 1));
  const std::size_t dash = rest.find('-');
  // A serial must stand between two dashes: ".~lb-12--X" has an empty one and ".~lb-12-7" lacks
  // the second dash, so neither has an owner.
  if (dash == 0 || dash == std::string_view::npos) return 0;
  for (char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
  }
  return static_cast<pid_t>(pid);
}

bool isLeftover(const fs::path& path, pid_t owner) {
  // An exec keeps the process number but starts with an empty set, so files left by the program
  // that ran before under this number count as leftovers.
  if (owner == ::getpid()) return heldTemporaries().count(path.string()) == 0;
  // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it gone;
  // EPERM means it runs under another user, and its file is kept.
  return ::kill(owner, 0) != 0 && errno == ESRCH;
}

}  // namespace

ReplacingFile::ReplacingFile(fs::path directory, std::string name, FileCalls& calls)
    : directory_(std::move(directory)), name_(std::move(name)), calls_(&calls) {}

// The source's temporary_ is emptied explicitly, so that its destructor does not unlink the file
// that now belongs to the new object. The held set stores paths, so it needs no change.
ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : directory_(std::move(other.directory_)),
      name_(std::move(other.name_)),
      calls_(other.calls_),
      fd_(std::move(other.fd_)),
      temporary_(std::exchange(other.temporary_, {})) {}

int ReplacingFile::create(const std::function<void(const fs::path&)>& announce) {
  // Shared by all objects, so two files of the same name in one process get different temporary
  // names. It restarts after an exec under the same process number, and the EEXIST retry then
  // steps past names already taken.
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temporary = directory_ / temporaryName(name_, ++serial);
    if (announce) announce(temporary);
    // O_EXCL with O_NOFOLLOW: a fresh file, never one reached through a link.
    const int fd = calls_->open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // another program's, or a leftover: the next name
      return errno;
    }
    fd_ = fdio::UniqueFd(fd);
    temporary_ = temporary;
    heldTemporaries().insert(temporary_.string());
    return 0;
  }
  return EEXIST;
}

int ReplacingFile::write(const void* data, std::size_t size) {
  if (!fd_.valid()) return EBADF;
  return fdio::writeAll(fd_.get(), data, size, *calls_);
}

int ReplacingFile::finishWriting() {
  // Already finished is success, so commit() may follow a separate finishWriting(). With no
  // temporary file, before create() or after the rename, it is EBADF.
  if (!fd_.valid()) return temporary_.empty() ? EBADF : 0;
  // The data must reach the disk before the rename, or a power cut could leave the name on an
  // incomplete file. If the sync fails the descriptor stays open, and renameIntoPlace() then
  // refuses.
  if (int err = fdio::sync(fd_.get(), false, *calls_)) return err;
  return fd_.close(*calls_);
}

int ReplacingFile::renameIntoPlace(bool overNothing) {
  // An open descriptor means finishWriting() has not completed, so unsynced bytes are never put in
  // place.
  if (temporary_.empty() || fd_.valid()) return EBADF;
  const fs::path target = path();
  const int renamed = overNothing ? calls_->renameNoReplace(temporary_.c_str(), target.c_str())
                                  : calls_->rename(temporary_.c_str(), target.c_str());
  // temporary_ stays set on failure, so abandon() or the destructor can still remove the file.
  if (renamed != 0) return errno;
  heldTemporaries().erase(temporary_.string());
  temporary_.clear();
  return 0;
}

int ReplacingFile::commit() {
  int err = finishWriting();
  if (err == 0) err = renameIntoPlace();
  // The new file already stands at the name here, so a failed directory sync is reported but there
  // is nothing left to abandon.
  if (err == 0) return syncDirectory(directory_, *calls_);
  abandon();
  return err;
}

void ReplacingFile::abandon() noexcept {
  (void)fd_.close(*calls_);
  if (temporary_.empty()) return;
  (void)calls_->unlink(temporary_.c_str());
  // Done even when the unlink failed: the file is then no longer held, and a later
  // removeLeftoverTemporaries() in this process can try again.
  heldTemporaries().erase(temporary_.string());
  temporary_.clear();
}

int syncDirectory(const fs::path& directory, FileCalls& calls) { return fdio::syncDirectory(directory.c_str(), calls); }

// Checks the whole layout, not just the prefix: ".~lb-notes" is no temporary name.
bool isTemporaryName(std::string_view name) { return temporaryOwner(name) != 0; }

void removeLeftoverTemporaries(const fs::path& directory, FileCalls& calls) {
  DIR* d = ::opendir(directory.c_str());
  if (d == nullptr) return;
  // Names are gathered and the directory closed before anything is unlinked, so the listing is not
  // changed while it is read.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(d)) {
    if (temporaryOwner(entry->d_name) != 0) names.emplace_back(entry->d_name);
  }
  ::closedir(d);
  removeLeftoverTemporaries(directory, names, calls);
}

void removeLeftoverTemporaries(const fs::path& directory, const std::vector<std::string>& names, FileCalls& calls) {
  std::vector<fs::path> leftovers;
  for (const std::string& name : names) {
    const pid_t owner = temporaryOwner(name);
    if (owner == 0) continue;
    const fs::path path = directory / name;
    struct stat st {};
    // lstat keeps a symbolic link with such a name from being followed; links and directories are
    // left alone.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (isLeftover(path, owner)) leftovers.push_back(path);
  }
  for (const fs::path& path : leftovers) (void)calls.unlink(path.c_str());
}

}  // namespace lb
