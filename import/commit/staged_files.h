// The files of an import written in two phases: every one beside its name first, then all put in place.
#pragma once

#include <filesystem>
#include <list>
#include <set>
#include <string_view>

#include "platform/file_calls.h"
#include "shared/tool/kept_file.h"

namespace lb::importing {

class StagedFiles {
 public:
  explicit StagedFiles(FileCalls& calls = systemFileCalls()) : calls_(&calls) {}

  // Writes the bytes to a temporary file beside `target`, removed when a signal ends
  // the import (a KeptFile), the leftovers of ended runs in its directory first. A failure (a full or
  // read-only drive) is a ToolFailure naming the file; every file staged so far
  // is then abandoned when the StagedFiles goes.
  // A file that must be new (`mustBeNew`: a register) is put in place only where its name
  // is still free when it is renamed, so one made meanwhile by another program stays.
  void stage(const std::filesystem::path& target, std::string_view bytes, bool mustBeNew = false);
  // Syncs and closes every staged file, then renames each over its name (those that must
  // be new first) and syncs each directory once. A failure before the first rename
  // abandons them all and leaves every name as it was.
  void commitAll();

 private:
  // A staged file and whether it must be new. Those that must be are kept at the front,
  // so that they are renamed first.
  struct Staged {
    Staged(const std::filesystem::path& target, FileCalls& calls, bool mustBeNew)
        : file(target.parent_path(), target.filename().string(), calls), mustBeNew(mustBeNew) {}
    tool::KeptFile file;
    bool mustBeNew;
  };

  FileCalls* calls_;
  std::list<Staged> files_;                  // a list: a KeptFile stays where it was made
  std::set<std::filesystem::path> cleaned_;  // directories rid of leftover temporary files
};

}  // namespace lb::importing
