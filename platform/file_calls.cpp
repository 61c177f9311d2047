// The file-descriptor calls as the operating system makes them.
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lb {
namespace {

class SystemFileCalls : public FileCalls {
 public:
  int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  int openDirectory(const char* path) override { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
  ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override {
    return ::pwrite(fd, data, size, offset);
  }
  int sync(int fd, bool dataOnly) override { return dataOnly ? ::fdatasync(fd) : ::fsync(fd); }
  int truncate(int fd, off_t size) override { return ::ftruncate(fd, size); }
  int rename(const char* from, const char* to) override { return ::rename(from, to); }
  int unlink(const char* path) override { return ::unlink(path); }
  int close(int fd) override { return ::close(fd); }
  int syncDirectory(int fd) override { return ::fsync(fd); }
};

}  // namespace

int FileCalls::renameNoReplace(const char* from, const char* to) {
  if (renameat2NoReplace(from, to) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A hard link is made only where the name is free, as the rename would be.
  if (link(from, to) != 0) return -1;
  if (unlink(from) == 0) return 0;
  // Failed as a rename fails: `to` as it was.
  const int err = errno;
  (void)unlink(to);
  errno = err;
  return -1;
}

int FileCalls::renameat2NoReplace(const char* from, const char* to) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileCalls::link(const char* from, const char* to) { return ::link(from, to); }

void FileCalls::startWriteback(int fd, off_t offset, off_t size) {
  (void)::sync_file_range(fd, offset, size, SYNC_FILE_RANGE_WRITE);
}

FileCalls& systemFileCalls() {
  static SystemFileCalls calls;
  return calls;
}

}  // namespace lb
