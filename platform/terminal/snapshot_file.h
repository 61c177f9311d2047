// The LBSCREEN file: every snapshot of the screen appended, for tests and tools.
#pragma once

#include <string>
#include <utility>

#include "platform/terminal/screen.h"

namespace lb {

class SnapshotFile {
 public:
  // No path (or an empty one): snapshots go nowhere.
  explicit SnapshotFile(std::string path) : path_(std::move(path)) {}
  // The file named by LBSCREEN, when it is set.
  static SnapshotFile fromEnvironment();

  bool enabled() const { return !path_.empty(); }
  // Opens the file for appending (creating it), writes the whole snapshot and closes it,
  // so a program started next appends after it. Failures are ignored: the snapshot is
  // an aid for tests, never part of the program's work.
  void append(const Screen& screen) const;

 private:
  std::string path_;
};

}  // namespace lb
