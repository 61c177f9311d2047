// Standard output, a stream opened by name, or a temporary file renamed over the target when complete.
#include "shared/tool/tool_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/fd_io.h"
#include "shared/tool/tool_failure.h"

namespace fs = std::filesystem;

namespace lb::tool {
namespace {

[[noreturn]] void fail(const std::string& what, int err) { throw hostFileFailure(err, what); }

// A link into /proc (such as /dev/stdout) stands for a descriptor of this process and
// never for a file to replace.
bool isDescriptorLink(const fs::path& file) {
  char target[16] = {};
  const ssize_t n = ::readlink(file.c_str(), target, sizeof target - 1);
  return n > 0 && std::string_view(target, static_cast<std::size_t>(n)).starts_with("/proc/");
}

// A name that leads to something other than a regular file is a stream: a FIFO, a
// device, or a descriptor link. Where every link is replaced, a link is a stream only
// when it is a descriptor link.
bool isStream(const fs::path& file, bool linksReplaced) {
  struct stat st {};
  if (linksReplaced && ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return isDescriptorLink(file);
  if (::stat(file.c_str(), &st) != 0) return false;  // nothing there (or a dangling link): a new file
  return !S_ISREG(st.st_mode) || isDescriptorLink(file);
}

}  // namespace

ToolOutput::ToolOutput(ToolOutput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      shown_(std::move(other.shown_)),
      calls_(other.calls_),
      file_(std::move(other.file_)),
      ownsFd_(std::exchange(other.ownsFd_, false)) {}

ToolOutput::~ToolOutput() {
  if (ownsFd_) (void)calls_->close(fd_);
}

ToolOutput ToolOutput::toStandardOutput() {
  return ToolOutput(STDOUT_FILENO, "cannot write to standard output", systemFileCalls());
}

ToolOutput ToolOutput::toFile(const fs::path& file, const OutputGuard& guard, FileCalls& calls) {
  const std::string shown = "cannot write " + file.string();
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) throw ToolFailure(shown + ": it is a directory");
  guard.check(file);
  if (isStream(file, guard.linksReplaced())) {
    const int fd = calls.open(file.c_str(), O_WRONLY | O_CLOEXEC, 0);
    if (fd < 0) fail(shown, errno);
    ToolOutput output(fd, shown, calls);
    output.ownsFd_ = true;
    return output;
  }
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  removeLeftoverTemporaries(dir, calls);
  auto kept = std::make_unique<KeptFile>(dir, file.filename().string(), calls);
  if (int err = kept->create()) fail(shown, err);
  ToolOutput output(kept->fd(), shown, calls);
  output.file_ = std::move(kept);
  return output;
}

void ToolOutput::write(std::string_view bytes) {
  if (int err = fdio::writeAll(fd_, bytes.data(), bytes.size(), *calls_)) fail(shown_, err);
}

void ToolOutput::commit() {
  if (ownsFd_) {
    ownsFd_ = false;
    if (calls_->close(std::exchange(fd_, -1)) != 0) fail(shown_, errno);
    return;
  }
  if (!file_) return;
  const int err = file_->commit();
  file_.reset();
  if (err != 0) fail(shown_, err);
}

}  // namespace lb::tool
