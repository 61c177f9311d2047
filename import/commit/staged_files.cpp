// Staged files on the platform's replacing files: all written and synced, then renamed one by one, the last alone
// visible.
#include "import/commit/staged_files.h"

#include <string>

#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// "B:ACCTLST", "B:ACCTLST and B:NEW.CDE", "B:ACCTLST, B:SPCDESC and B:NEW.CDE".
std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

}  // namespace

// The number of renames done picks the message: none gives the plain failure, all says only that
// the disk is unconfirmed, and some lists what is in place. With three files staged and two
// renamed it reads "B:ACCTLST and B:SPCDESC are in place, B:NEW.LBD is not".
void StagedFiles::fail(const std::filesystem::path& target, int err) const {
  const tool::ToolFailure failure = tool::hostFileFailure(err, "cannot write " + target.string());
  if (placed_.empty()) throw failure;
  const std::string& last = files_.back().shown;
  if (placed_.size() == files_.size()) {
    throw failure.partlyDone(kPartlyInPlaceStatus,
                             last +
                                 " and the files with it are in place, but the drive did not confirm they "
                                 "are on the disk");
  }
  const bool one = placedShown_.size() == 1;
  throw failure.partlyDone(kPartlyInPlaceStatus, listed(placedShown_) + (one ? " is" : " are") + " in place, " + last +
                                                     " is not: no report sees the import yet, and the same "
                                                     "command run again completes it");
}

void StagedFiles::removeLeftovers(const std::filesystem::path& directory) {
  // insert reports true only for a directory not seen before, so each is swept once, and for stage
  // that is before its first temporary there.
  if (cleaned_.insert(directory).second) removeLeftoverTemporaries(directory, *calls_);
}

void StagedFiles::stage(const std::filesystem::path& target, std::string_view bytes, const std::string& shown,
                        bool mustBeNew) {
  // Temporary files that a killed run left in the directory go first.
  removeLeftovers(target.parent_path());
  tool::KeptFile& file = files_.emplace_back(target, *calls_, shown, mustBeNew).file;
  if (int err = file.create()) fail(target, err);
  if (int err = file.write(bytes.data(), bytes.size())) fail(target, err);
}

void StagedFiles::renameIntoPlace(Staged& staged) {
  if (int err = staged.file.renameIntoPlace(staged.mustBeNew)) fail(staged.file.path(), err);
  // Recorded only after the rename worked, since fail counts placed_ against files_ to tell what
  // is in place.
  placed_.push_back(staged.file.path());
  placedShown_.push_back(staged.shown);
}

void StagedFiles::syncDirectories(const std::set<std::filesystem::path>& directories) {
  for (const std::filesystem::path& directory : directories) {
    if (int err = syncDirectory(directory, *calls_)) fail(directory, err);
  }
}

void StagedFiles::commitAll() {
  if (files_.empty()) return;
  // Every file is finished before the first rename, so a write error that shows only here still
  // leaves all names untouched.
  for (Staged& staged : files_) {
    if (int err = staged.file.finishWriting()) fail(staged.file.path(), err);
  }
  std::set<std::filesystem::path> directories;
  // std::prev needs a non-empty list, which the return above ensures; with one file staged the
  // loop does nothing.
  for (auto at = files_.begin(); at != std::prev(files_.end()); ++at) {
    renameIntoPlace(*at);
    directories.insert(at->file.directory());
  }
  // Every earlier rename on the disk before the one that makes the import visible.
  syncDirectories(directories);
  renameIntoPlace(files_.back());
  // A failure here finds every file placed, so fail reports an unconfirmed disk and not a missing
  // last file.
  syncDirectories({files_.back().file.directory()});
  files_.clear();
}

}  // namespace lb::importing
