// Small loops over file descriptors that retry interrupted and partial transfers.
#include "platform/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace lb::fdio {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.release();
  }
  return *this;
}

int UniqueFd::release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::reset() { (void)close(); }

int UniqueFd::close(FileCalls& calls) {
  if (fd_ < 0) return 0;
  int fd = release();
  // The descriptor is gone after close(2) even when it fails (EINTR included), so
  // it is never closed twice.
  return calls.close(fd) == 0 ? 0 : errno;
}

namespace {

// Hands the bytes to `writeSome(p, size)` until all are taken: an interrupted call is
// retried, a call that takes nothing is EIO. Returns 0 or the errno.
template <class WriteSome>
int writeLoop(const void* data, std::size_t size, WriteSome writeSome) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = writeSome(p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

int writeAll(int fd, const void* data, std::size_t size, FileCalls& calls) {
  return writeLoop(data, size, [fd, &calls](const char* p, std::size_t n) { return calls.write(fd, p, n); });
}

int pwriteAll(int fd, const void* data, std::size_t size, off_t offset, FileCalls& calls) {
  return writeLoop(data, size, [fd, &offset, &calls](const char* p, std::size_t n) {
    const ssize_t written = calls.pwrite(fd, p, n, offset);
    if (written > 0) offset += written;
    return written;
  });
}

int preadFull(int fd, void* data, std::size_t size, off_t offset, std::size_t* got) {
  char* p = static_cast<char*>(data);
  std::size_t total = 0;
  while (total < size) {
    ssize_t n = ::pread(fd, p + total, size - total, offset + static_cast<off_t>(total));
    if (n < 0) {
      if (errno == EINTR) continue;
      *got = total;
      return errno;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  *got = total;
  return 0;
}

int readAll(int fd, std::string* out) {
  out->clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    out->append(buffer, static_cast<std::size_t>(n));
  }
}

int truncateTo(int fd, off_t size, FileCalls& calls) {
  while (calls.truncate(fd, size) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int sync(int fd, bool dataOnly, FileCalls& calls) {
  while (calls.sync(fd, dataOnly) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int syncDirectory(const char* directory, FileCalls& calls) {
  const int fd = calls.openDirectory(directory);
  if (fd < 0) return errno;
  UniqueFd dir(fd);
  while (calls.syncDirectory(dir.get()) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    return err == EINVAL ? 0 : err;
  }
  return dir.close(calls);
}

}  // namespace lb::fdio
