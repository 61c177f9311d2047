// Staged files on the platform's replacing files: all written and synced, then all renamed.
#include "import/commit/staged_files.h"

#include <set>
#include <string>

#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

[[noreturn]] void fail(const std::filesystem::path& target, int err) {
  throw tool::hostFileFailure(err, "cannot write " + target.string());
}

}  // namespace

void StagedFiles::stage(const std::filesystem::path& target, std::string_view bytes, bool mustBeNew) {
  // Temporary files that a killed run left in the directory go first.
  if (cleaned_.insert(target.parent_path()).second) removeLeftoverTemporaries(target.parent_path(), *calls_);
  tool::KeptFile& file =
      mustBeNew ? files_.emplace_front(target, *calls_, true).file : files_.emplace_back(target, *calls_, false).file;
  if (int err = file.create()) fail(target, err);
  if (int err = file.write(bytes.data(), bytes.size())) fail(target, err);
}

void StagedFiles::commitAll() {
  for (Staged& staged : files_) {
    if (int err = staged.file.finishWriting()) fail(staged.file.path(), err);
  }
  // The files that must be new come first: one whose name was taken meanwhile stops the
  // import before any other name has changed.
  std::set<std::filesystem::path> directories;
  for (Staged& staged : files_) {
    if (int err = staged.file.renameIntoPlace(staged.mustBeNew)) fail(staged.file.path(), err);
    directories.insert(staged.file.directory());
  }
  for (const std::filesystem::path& directory : directories) {
    if (int err = syncDirectory(directory, *calls_)) fail(directory, err);
  }
  files_.clear();
}

}  // namespace lb::importing
