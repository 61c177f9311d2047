// A file that stays: written whole under a temporary name beside its name, then put in place.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fd_io.h"
#include "platform/file_calls.h"

namespace lb {

// The new bytes of a file go to a temporary file created exclusively in the same
// directory (never through a link); nothing at the file's name is opened for writing.
// Once written, the file is committed: synced, renamed over the name (whatever stood
// there, a link or another file, is replaced as a name and keeps its bytes) and the
// directory synced. Or it is abandoned: the temporary file is removed. A reader of the
// name sees the old file or the new one, whole; a killed run leaves the old file and a
// temporary one, which removeLeftoverTemporaries() takes away later.
//
//   ReplacingFile file(dir, "HOUSE.NBR");
//   if (int err = file.create()) ...;        // errno values throughout
//   if (int err = file.write(bytes, n)) ...;
//   if (int err = file.commit()) ...;        // or file.abandon(); the destructor abandons
//
// A tool that writes several files and puts them in place only when all are written
// takes the commit apart: finishWriting() on each (synced and closed), then
// renameIntoPlace() on each, then syncDirectory() once per directory.
class ReplacingFile {
 public:
  ReplacingFile(std::filesystem::path directory, std::string name, FileCalls& calls = systemFileCalls());
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ReplacingFile(ReplacingFile&& other) noexcept;
  ReplacingFile& operator=(ReplacingFile&&) = delete;
  ~ReplacingFile() { abandon(); }

  // Creates the temporary file (mode 0666 less the umask); a temporary name that is
  // taken is passed over for the next one. 0 or an errno value. `announce`, when
  // given, is told each temporary name before a file of that name is made, so that
  // whoever removes it on a signal knows it before it exists.
  int create(const std::function<void(const std::filesystem::path&)>& announce = nullptr);
  // All the bytes, retried when interrupted or partly taken. 0 or an errno value.
  int write(const void* data, std::size_t size);
  // Syncs and closes the temporary file. 0 or an errno value.
  int finishWriting();
  // Renames the finished temporary file over the name. 0 or an errno value. A file that
  // must be new (`overNothing`) is put in place only where nothing stands at the name:
  // EEXIST otherwise, and whatever stands there is left as it was.
  int renameIntoPlace(bool overNothing = false);
  // finishWriting(), renameIntoPlace() and the directory's sync; on a failure the
  // temporary file is removed (the old file stands) and the errno value returned.
  int commit();
  // Closes and removes the temporary file, if there still is one; never fails.
  void abandon() noexcept;

  int fd() const { return fd_.get(); }
  std::filesystem::path path() const { return directory_ / name_; }
  // Empty before create() and once renamed or removed.
  const std::filesystem::path& temporaryPath() const { return temporary_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::string name_;
  FileCalls* calls_;
  fdio::UniqueFd fd_;
  std::filesystem::path temporary_;
};

// Syncs the directory, so that a rename in it survives a power cut. 0 or an errno.
int syncDirectory(const std::filesystem::path& directory, FileCalls& calls = systemFileCalls());

// True for a name that ReplacingFile gives its temporary files. Such a name starts
// with ".~lb-", so it is never a DOS name that a user or a program chooses.
bool isTemporaryName(std::string_view name);

// Removes the temporary files in `directory` that no running program writes: those of
// programs that have ended (killed, say), and this program's own that it no longer
// holds (left before it started another program). Failures are passed over; a
// temporary file that cannot be removed now is removed by a later run.
void removeLeftoverTemporaries(const std::filesystem::path& directory, FileCalls& calls = systemFileCalls());
// The same among `names`, the directory's entries as just listed.
void removeLeftoverTemporaries(const std::filesystem::path& directory, const std::vector<std::string>& names,
                               FileCalls& calls);

}  // namespace lb
