// What a tool's output may never be: a file the suite reads on a drive of the tree, or one the tool reads.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "shared/data/suite_file_names.h"

namespace lb::tool {

// Every output file a tool names goes through one of these (ToolOutput::toFile). An output
// is refused, a ToolFailure, when it is a file the tool reads, or a register, category or
// totals file, support file or JMP on any drive A to L of the tree: judged by the file
// itself (device and inode, so through symbolic and hard links and any other path to it)
// for what exists, and by the name's last part in any case for a name inside a drive
// directory (where the programs would open it whatever its case).
class OutputGuard {
 public:
  // The tree is that of `drives`: each drive directory A to L that exists.
  OutputGuard(const Drives& drives, std::string tool);
  // A tool that writes a drive tree of its own (the demo disks): its files are the suite's
  // by design, so only files it reads are refused.
  static OutputGuard forTreeOfItsOwn(std::string tool);

  // A file the tool reads (a host path, shown as `shown`): never its output.
  OutputGuard& reads(const std::filesystem::path& file, std::string shown);
  // The same for files on the drives.
  OutputGuard& reads(HostDrives& drives, const std::vector<DosPath>& files);
  // The output may be a new file of this kind on a drive (a register that lbdemo makes);
  // a file of that kind that is there already, in any case, is still refused.
  OutputGuard& mayCreate(SuiteFile kind);
  // A symbolic link at the output's name is replaced as a name whatever it leads to (but
  // a descriptor of the program, such as /dev/stdout): nothing is written through it.
  OutputGuard& replacesEveryLink();

  // Throws the ToolFailure when `output` is a file it may not be.
  void check(const std::filesystem::path& output) const;
  bool linksReplaced() const { return linksReplaced_; }

 private:
  struct FileRead {
    std::filesystem::path file;
    std::string shown;
  };

  explicit OutputGuard(std::string tool) : tool_(std::move(tool)) {}

  std::vector<std::filesystem::path> driveDirectories_;  // with their letters in driveLetters_
  std::string driveLetters_;
  std::string tool_;
  std::vector<FileRead> filesRead_;
  std::set<SuiteFile> mayCreate_;
  bool linksReplaced_ = false;
};

}  // namespace lb::tool
