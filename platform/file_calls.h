// The file-descriptor calls that write, sync, rename and remove files, behind one small interface.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace lb {

// Every call that changes a file on a drive or an export goes through one of these,
// so that a test can make any one of them fail as a full, failing or read-only disk
// would. Each mirrors its system call: -1 with errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // open(2) of a file (never a directory); O_CLOEXEC is the caller's.
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  // open(2) of a directory for reading, to sync it or to hold a lock on it.
  virtual int openDirectory(const char* path) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) = 0;
  // fsync(2), or fdatasync(2) with `dataOnly`, of a file.
  virtual int sync(int fd, bool dataOnly) = 0;
  virtual int truncate(int fd, off_t size) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  // The same, but only where nothing stands at `to`: EEXIST otherwise, and `to` is left as
  // it was. Made of the calls below: renameat2NoReplace(), or where the file system cannot
  // do that, link() and an unlink() of `from` (a failed unlink takes the link back).
  virtual int renameNoReplace(const char* from, const char* to);
  // renameat2(2) with RENAME_NOREPLACE: EINVAL or ENOSYS where the file system cannot.
  virtual int renameat2NoReplace(const char* from, const char* to);
  // link(2): `to` a second name of the file at `from`, only where nothing stands at `to`.
  virtual int link(const char* from, const char* to);
  virtual int unlink(const char* path) = 0;
  virtual int close(int fd) = 0;
  // fsync(2) of a directory opened by openDirectory(): its entries reach the disk.
  virtual int syncDirectory(int fd) = 0;
  // Starts writing the bytes at [offset, offset + size) to the disk and returns at once
  // (sync_file_range(2) with SYNC_FILE_RANGE_WRITE): the sync at a file's end then waits
  // only for the rest. A hint; what it cannot start, the sync does.
  virtual void startWriteback(int fd, off_t offset, off_t size);
};

// The operating system's own calls.
FileCalls& systemFileCalls();

}  // namespace lb
