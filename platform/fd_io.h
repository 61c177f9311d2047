// Small loops over file descriptors that retry interrupted and partial transfers.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "platform/file_calls.h"

namespace lb::fdio {

// Owns one descriptor and closes it (ignoring failures) when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release();
  void reset();
  // Closes now and returns 0 or the errno of close(2), made through `calls`.
  int close(FileCalls& calls = systemFileCalls());

 private:
  int fd_ = -1;
};

// Each returns 0 or an errno value; the calls that change a file go through `calls`.
int writeAll(int fd, const void* data, std::size_t size, FileCalls& calls = systemFileCalls());
int pwriteAll(int fd, const void* data, std::size_t size, off_t offset, FileCalls& calls = systemFileCalls());
// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
int preadFull(int fd, void* data, std::size_t size, off_t offset, std::size_t* got);
// Reads from the current position to the end of the file.
int readAll(int fd, std::string* out);
// ftruncate(2) to `size` bytes, retried when interrupted.
int truncateTo(int fd, off_t size, FileCalls& calls = systemFileCalls());
// fsync(2), or fdatasync(2) with `dataOnly`, retried when interrupted.
int sync(int fd, bool dataOnly = false, FileCalls& calls = systemFileCalls());
// Opens `directory` and syncs it, so that the names in it reach the disk. A file
// system that cannot sync a directory (EINVAL) keeps its names as well as it can.
int syncDirectory(const char* directory, FileCalls& calls = systemFileCalls());

}  // namespace lb::fdio
