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

int UniqueFd::close() {
  if (fd_ < 0) return 0;
  int fd = release();
  // The descriptor is gone after close(2) even when it fails (EINTR included), so
  // it is never closed twice.
  return ::close(fd) == 0 ? 0 : errno;
}

int writeAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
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

int pwriteAll(int fd, const void* data, std::size_t size, off_t offset) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::pwrite(fd, p, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return 0;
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

}  // namespace lb::fdio
