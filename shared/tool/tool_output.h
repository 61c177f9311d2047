// Where a tool's output goes: standard output, a stream such as a FIFO, or a file that appears whole or not at all.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/file_calls.h"
#include "shared/tool/kept_file.h"
#include "shared/tool/output_guard.h"

namespace lb::tool {

// A file name is first held against `guard` (what the output may never be: a file the
// suite reads, or one the tool reads). To a regular file (or a name where nothing is yet), the bytes go to a new
// temporary file beside it (a KeptFile, removed when a signal ends the tool), which commit() syncs and renames over the
// file's name, syncing the directory after: a failure at any point, or an output dropped without commit(), leaves the
// old file (or none) in place and removes the temporary one. The temporaries that ended runs left in the directory are
// removed first. A link at the name that leads to a regular file is replaced, never
// followed (and any link but /dev/stdout's kind where the guard replaces every link). A
// name that leads to something else (a FIFO, a device such as /dev/null or /dev/stdout) is
// written to as a stream and never replaced; whole-or-nothing holds for regular files only. Failures are ToolFailures.
// Several outputs may be open at once.
class ToolOutput {
 public:
  static ToolOutput toStandardOutput();
  static ToolOutput toFile(const std::filesystem::path& file, const OutputGuard& guard,
                           FileCalls& calls = systemFileCalls());
  ToolOutput(ToolOutput&& other) noexcept;
  ToolOutput& operator=(ToolOutput&&) = delete;
  ~ToolOutput();

  void write(std::string_view bytes);
  // Where the bytes go, for a child process that writes them itself (before commit()).
  int fd() const { return fd_; }
  void commit();

 private:
  ToolOutput(int fd, std::string shown, FileCalls& calls) : fd_(fd), shown_(std::move(shown)), calls_(&calls) {}

  int fd_ = -1;        // where the bytes go
  std::string shown_;  // what a failure names
  FileCalls* calls_;
  std::unique_ptr<KeptFile> file_;  // a regular file being replaced
  bool ownsFd_ = false;             // a stream opened by name: closed by commit()
};

}  // namespace lb::tool
