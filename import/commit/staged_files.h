// The files of an import written in two phases: every one beside its name first, then put in place in turn.
#pragma once

#include <filesystem>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_calls.h"
#include "shared/tool/kept_file.h"

namespace lb::importing {

// The status of an import whose commit failed when some of its files were in place
// already (support records, the category file), or when the register was in place but
// its drive could not confirm it: 1 says nothing was written.
inline constexpr int kPartlyInPlaceStatus = 6;

class StagedFiles {
 public:
  explicit StagedFiles(FileCalls& calls = systemFileCalls()) : calls_(&calls) {}

  // Writes the bytes to a temporary file beside `target`, removed when a signal ends
  // the import (a KeptFile), the leftovers of ended runs in its directory first. `shown`
  // names the file to the user ("B:ACCTLST"). A failure (a full or read-only drive) is a
  // ToolFailure naming the file; every file staged so far is then abandoned when the
  // StagedFiles goes. A file that must be new (`mustBeNew`: a register, a category file)
  // is put in place only where its name is still free when it is renamed, so one made
  // meanwhile by another program stays.
  void stage(const std::filesystem::path& target, std::string_view bytes, const std::string& shown,
             bool mustBeNew = false);
  // Removes the leftovers of ended runs in a directory where nothing may be staged.
  void removeLeftovers(const std::filesystem::path& directory);
  // Syncs and closes every staged file, then renames each over its name in the order
  // they were staged, the last one (the register, which makes the import visible) only
  // once the directories of the others are synced, and its own directory after it. So a
  // kill or a power loss at any point leaves the last file out or everything in place.
  // A failure before the first rename leaves every name as it was (a ToolFailure of
  // status 1); one after it says what is in place (status kPartlyInPlaceStatus).
  void commitAll();
  // The files renamed into place so far, in order.
  const std::vector<std::filesystem::path>& placed() const { return placed_; }

 private:
  struct Staged {
    Staged(const std::filesystem::path& target, FileCalls& calls, std::string shown, bool mustBeNew)
        : file(target.parent_path(), target.filename().string(), calls),
          shown(std::move(shown)),
          mustBeNew(mustBeNew) {}
    tool::KeptFile file;
    std::string shown;
    bool mustBeNew;
  };

  void renameIntoPlace(Staged& staged);
  void syncDirectories(const std::set<std::filesystem::path>& directories);
  [[noreturn]] void fail(const std::filesystem::path& target, int err) const;

  FileCalls* calls_;
  std::list<Staged> files_;                  // a list: a KeptFile stays where it was made
  std::set<std::filesystem::path> cleaned_;  // directories rid of leftover temporary files
  std::vector<std::filesystem::path> placed_;
  std::vector<std::string> placedShown_;
};

}  // namespace lb::importing
