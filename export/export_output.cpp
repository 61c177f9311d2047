// Standard output or a temporary file renamed over the target when complete.
#include "export/export_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "export/export_failure.h"
#include "platform/fd_io.h"

namespace fs = std::filesystem;

namespace lb::exporting {
namespace {

// The temporary file's path for a signal handler, which may use no allocation.
char gTemporary[4096];

// The error number comes in as an argument, so building the message cannot change it.
[[noreturn]] void fail(const std::string& what, int err) {
  throw ExportFailure(what + ": " + std::strerror(err));
}

// The terminator is copied too, so paths up to 4095 bytes fit. A longer one is not remembered at
// all, since a cut path could name another file.
void rememberTemporary(const std::string& path) {
  if (path.size() < sizeof gTemporary) {
    std::memcpy(gTemporary, path.c_str(), path.size() + 1);
  }
}

// The mode a new file gets from the user's umask.
mode_t newFileMode() {
  // umask can only be read by setting it, so it is set to 0 and put back at once. The mask belongs
  // to the whole process, so a file made by another thread in between would miss it. A mask of 022
  // gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// Uses only unlink, which a signal handler may call; an empty first byte means there is nothing to
// remove.
void removeTemporaryOnSignal() {
  if (gTemporary[0] != '\0') ::unlink(gTemporary);
}

ExportOutput::ExportOutput(int fd, std::optional<fs::path> target, std::string temporary)
    : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)) {}

// The source gives up its descriptor and temporary name, so its destructor neither closes nor
// unlinks what the new object now owns.
ExportOutput::ExportOutput(ExportOutput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})) {}

// An output destroyed before commit succeeds loses its temporary file, and the target stays as it
// was.
ExportOutput::~ExportOutput() { removeTemporary(); }

ExportOutput ExportOutput::toStandardOutput() { return ExportOutput(STDOUT_FILENO, std::nullopt, {}); }

ExportOutput ExportOutput::toFile(const fs::path& file) {
  const std::string shown = "cannot write " + file.string();
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) throw ExportFailure(shown + ": it is a directory");
  // The temporary file shares the target's directory because rename cannot cross file systems.
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string pattern = (dir / ".").string();  // ".NAME.XXXXXX" beside the file
  pattern += file.filename().string();
  pattern += ".XXXXXX";
  // mkstemp fills in the X's in place, so `pattern` is the real path from here on.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) fail(shown, errno);
  rememberTemporary(pattern);
  // The object takes over the descriptor before the mode is set: if fchmod fails, its destructor
  // cleans up.
  ExportOutput output(fd, file, pattern);
  if (::fchmod(fd, newFileMode()) != 0) fail(shown, errno);
  return output;
}

void ExportOutput::write(std::string_view bytes) {
  if (int err = fdio::writeAll(fd_, bytes.data(), bytes.size())) {
    fail(target_ ? "cannot write " + target_->string() : "cannot write to standard output", err);
  }
}

// The order matters: the data is flushed and the file closed before the rename, so the target's
// name never points to a half-written file.
void ExportOutput::commit() {
  if (!target_) return;
  const std::string shown = "cannot write " + target_->string();
  if (::fsync(fd_) != 0) fail(shown, errno);
  // fd_ is given up before close, so a failed close is not followed by a second one in the
  // destructor.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) fail(shown, errno);
  if (::rename(temporary_.c_str(), target_->c_str()) != 0) fail(shown, errno);
  // The temporary name is gone after the rename; clearing both copies keeps the destructor and the
  // signal handler from unlinking it.
  temporary_.clear();
  gTemporary[0] = '\0';
  // The new name itself reaches the disk with its directory.
  const fs::path dir = target_->has_parent_path() ? target_->parent_path() : fs::path(".");
  // The target is already in place, so a directory that cannot be opened or synced is not
  // reported.
  if (const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

void ExportOutput::removeTemporary() {
  // Standard output has no target and is left open.
  if (target_ && fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
    gTemporary[0] = '\0';
  }
}

}  // namespace lb::exporting
