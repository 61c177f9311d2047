// Staged files on the platform's replacing files: all written and synced, then all renamed.
#include "import/staged_files.h"

#include <cstring>
#include <set>
#include <string>

#include "import/import_failure.h"

namespace lb::importing {
namespace {

[[noreturn]] void fail(const std::filesystem::path& target, int err) {
  throw ImportFailure("cannot write " + target.string() + ": " + std::strerror(err));
}

}  // namespace

void StagedFiles::stage(const std::filesystem::path& target, std::string_view bytes, bool mustBeNew) {
  // Temporary files that a killed run left in the directory go first.
  if (cleaned_.insert(target.parent_path()).second) removeLeftoverTemporaries(target.parent_path(), *calls_);
  ReplacingFile& file = files_.emplace_back(target.parent_path(), target.filename().string(), *calls_);
  if (mustBeNew) mustBeNew_.insert(&file);
  if (int err = file.create()) fail(target, err);
  if (int err = file.write(bytes.data(), bytes.size())) fail(target, err);
}

void StagedFiles::commitAll() {
  for (ReplacingFile& file : files_) {
    if (int err = file.finishWriting()) fail(file.path(), err);
  }
  // The files that must be new go first: one whose name was taken meanwhile stops the
  // import before any other name has changed.
  std::set<std::filesystem::path> directories;
  for (const bool newOnes : {true, false}) {
    for (ReplacingFile& file : files_) {
      if ((mustBeNew_.count(&file) > 0) != newOnes) continue;
      if (int err = file.renameIntoPlace(newOnes)) fail(file.path(), err);
      directories.insert(file.directory());
    }
  }
  for (const std::filesystem::path& directory : directories) {
    if (int err = syncDirectory(directory, *calls_)) fail(directory, err);
  }
  files_.clear();
  mustBeNew_.clear();
}

}  // namespace lb::importing
