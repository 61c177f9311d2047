// Appending screen snapshots to the LBSCREEN file.
#include "platform/terminal/snapshot_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace lb {

SnapshotFile SnapshotFile::fromEnvironment() {
  const char* path = std::getenv("LBSCREEN");
  // A null pointer must not reach std::string, so an unset LBSCREEN becomes the empty path, which
  // turns append() off.
  return SnapshotFile(path ? path : "");
}

void SnapshotFile::append(const Screen& screen) const {
  if (!enabled()) return;
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = screen.snapshot();
  std::size_t done = 0;
  // write() may take fewer bytes than asked, so each pass resumes at `done`; an interrupted call
  // is retried, and any other failure leaves the snapshot cut short.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace lb
