// Test support: file-descriptor calls that fail a chosen call with a chosen errno.
//
// FailingFileCalls passes every call on to the operating system, counting the calls of
// each kind, and makes a chosen one fail the way a full, failing or read-only disk does:
//
//   lb::FailingFileCalls calls;
//   lb::TempDrives temp(calls);                                   // HostDrives over them
//   calls.failAt(lb::FileCall::Write, 1, ENOSPC);                 // the next write, once
//   calls.failAt(lb::FileCall::Sync, 2, EIO, lb::FailingFileCalls::Mode::Persistent);
//   calls.failAt(lb::FileCall::OpenDirectory, 1, EMFILE);         // a directory cannot be opened
//   calls.failAt(lb::FileCall::Rename, 1, EROFS, Mode::Once, "HOUSE.NBR");  // only that file's
//
// The kinds: Open (a file), OpenDirectory (to sync or lock it), Write (write and
// pwrite), Sync (fsync, fdatasync), Truncate, Rename (rename, renameat2), Link, Unlink,
// Close, SyncDirectory. n counts from now (1: the next call of that kind). A filter
// counts and fails only the calls on paths holding `pathPart` (for rename and link:
// either name; for a descriptor: the path it was opened with; a temporary file's name
// holds its file's own name). A call that fails returns -1 with errno set and does
// nothing, but close, which closes the descriptor all the same, as close(2) does. One
// fault per kind; a new one replaces it.
//
// Every call is also logged, and one can end the process, as a kill or a power loss
// does (nothing after it is done, no destructor runs):
//
//   calls.killAt(7);   // the 7th call from the start, of any kind: _exit(kKilled) before it
//   calls.log()        // {FileCall::Rename, ".../.~lb-1-2-NEW.LBD\n.../NEW.LBD"}, ...
#pragma once

#include <errno.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_calls.h"

namespace lb {

enum class FileCall { Open, OpenDirectory, Write, Sync, Truncate, Rename, Link, Unlink, Close, SyncDirectory };

class FailingFileCalls : public FileCalls {
 public:
  enum class Mode { Once, Persistent };
  static constexpr int kKilled = 99;
  struct Logged {
    FileCall call;
    std::string path;  // as a filter sees it
  };

  void failAt(FileCall call, int n, int error, Mode mode = Mode::Once, std::string pathPart = {}) {
    faults_[call] = Fault{n, 0, error, mode, std::move(pathPart)};
  }
  void clearFaults() { faults_.clear(); }
  // Calls of `call` so far, failed ones included.
  int calls(FileCall call) const {
    auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
  }
  // Calls of `call` counted toward its fault (those its filter takes) since it was set.
  int faultCalls(FileCall call) const {
    auto it = faults_.find(call);
    return it == faults_.end() ? 0 : it->second.seen;
  }
  void killAt(int n) { killAt_ = n; }
  const std::vector<Logged>& log() const { return log_; }

  int open(const char* path, int flags, mode_t mode) override {
    if (fails(FileCall::Open, path)) return -1;
    return remember(system().open(path, flags, mode), path);
  }
  int openDirectory(const char* path) override {
    if (fails(FileCall::OpenDirectory, path)) return -1;
    return remember(system().openDirectory(path), path);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    return fails(FileCall::Write, pathOf(fd)) ? -1 : system().write(fd, data, size);
  }
  ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) override {
    return fails(FileCall::Write, pathOf(fd)) ? -1 : system().pwrite(fd, data, size, offset);
  }
  int sync(int fd, bool dataOnly) override {
    return fails(FileCall::Sync, pathOf(fd)) ? -1 : system().sync(fd, dataOnly);
  }
  int truncate(int fd, off_t size) override {
    return fails(FileCall::Truncate, pathOf(fd)) ? -1 : system().truncate(fd, size);
  }
  int rename(const char* from, const char* to) override {
    return fails(FileCall::Rename, std::string(from) + "\n" + to) ? -1 : system().rename(from, to);
  }
  // renameNoReplace() is the base's, made of these two and unlink().
  int renameat2NoReplace(const char* from, const char* to) override {
    return fails(FileCall::Rename, std::string(from) + "\n" + to) ? -1 : system().renameat2NoReplace(from, to);
  }
  int link(const char* from, const char* to) override {
    return fails(FileCall::Link, std::string(from) + "\n" + to) ? -1 : system().link(from, to);
  }
  int unlink(const char* path) override { return fails(FileCall::Unlink, path) ? -1 : system().unlink(path); }
  int close(int fd) override {
    const std::string path = pathOf(fd);
    paths_.erase(fd);
    const bool failed = fails(FileCall::Close, path);
    const int done = system().close(fd);
    if (!failed) return done;
    errno = failedErrno_;
    return -1;
  }
  int syncDirectory(int fd) override {
    return fails(FileCall::SyncDirectory, pathOf(fd)) ? -1 : system().syncDirectory(fd);
  }

 private:
  struct Fault {
    int n;     // the n-th matching call from when it was set
    int seen;  // matching calls since then
    int error;
    Mode mode;
    std::string pathPart;
  };

  static FileCalls& system() { return systemFileCalls(); }

  int remember(int fd, const char* path) {
    if (fd >= 0) paths_[fd] = path;
    return fd;
  }
  std::string pathOf(int fd) const {
    auto it = paths_.find(fd);
    return it == paths_.end() ? std::string() : it->second;
  }

  // Counts the call; true (errno set) when it is to fail.
  bool fails(FileCall call, const std::string& path) {
    ++calls_[call];
    log_.push_back({call, path});
    if (static_cast<int>(log_.size()) == killAt_) ::_exit(kKilled);
    auto it = faults_.find(call);
    if (it == faults_.end()) return false;
    Fault& f = it->second;
    if (!f.pathPart.empty() && path.find(f.pathPart) == std::string::npos) return false;
    const int seen = ++f.seen;
    const bool failing = f.mode == Mode::Once ? seen == f.n : seen >= f.n;
    if (!failing) return false;
    failedErrno_ = f.error;
    errno = f.error;
    return true;
  }

  std::map<FileCall, int> calls_;
  std::map<FileCall, Fault> faults_;
  std::map<int, std::string> paths_;
  int failedErrno_ = 0;
  std::vector<Logged> log_;
  int killAt_ = 0;
};

// Each call on the way of putting a file in place whole failing in turn, with an error a
// disk gives: the write, sync and close of the new file under its temporary name, the
// rename over the old one, and the open and sync of its directory, after which the new
// file already stands at its name.
struct ReplacingFault {
  const char* what;
  FileCall call;
  int error;
  bool newInPlace;
};
inline constexpr ReplacingFault kReplacingFaults[] = {
    {"write", FileCall::Write, ENOSPC, false},
    {"sync", FileCall::Sync, EIO, false},
    {"close", FileCall::Close, EDQUOT, false},
    {"rename", FileCall::Rename, EROFS, false},
    {"directory open", FileCall::OpenDirectory, EMFILE, true},
    {"directory sync", FileCall::SyncDirectory, EIO, true},
};

// A new file's first write failing, or its drive's directory failing to open (to make the
// file last), with the error number a program shows for each.
struct BelowTheDrivesFault {
  const char* what;
  FileCall call;
  int error;
  int errorNumber;
};
inline constexpr BelowTheDrivesFault kBelowTheDrivesFaults[] = {
    {"the first write, disk full", FileCall::Write, ENOSPC, 61},
    {"the first write, device error", FileCall::Write, EIO, 57},
    {"the drive directory, too many open files", FileCall::OpenDirectory, EMFILE, 67},
    {"the drive directory, access refused", FileCall::OpenDirectory, EACCES, 70},
};
// Named by its `what` in the parameters of a test.
inline void PrintTo(const BelowTheDrivesFault& fault, std::ostream* os) { *os << fault.what; }

}  // namespace lb
