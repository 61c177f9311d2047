// The temporary files a tool is writing, removed when a signal ends it.
#pragma once

#include <cstddef>
#include <filesystem>

namespace lb::tool {

// The most temporary files and directories a tool holds at once (lbimport stages seven
// files for a new tree, and holds the tree's four directories).
inline constexpr std::size_t kMostTemporaries = 16;

// A place for one temporary file's name, where the signal handler finds it. The name
// is set (arm) before the file of that name is made, and cleared (disarm) once the file
// is renamed or removed, so that no moment leaves a file the handler does not know. A
// directory a tool makes for its files (lbimport's new tree) is held the same way
// (armDirectory), and removed once the files are, where that leaves it empty.
// Taking a place when all kMostTemporaries are taken is a logic_error.
class RemovalSlot {
 public:
  RemovalSlot();
  ~RemovalSlot();
  RemovalSlot(const RemovalSlot&) = delete;
  RemovalSlot& operator=(const RemovalSlot&) = delete;

  // From now on a signal that ends the program removes `path` (a name too long for any
  // file is not kept: no file can be made under it).
  void arm(const std::filesystem::path& path) noexcept;
  // From now on a signal that ends the program removes the directory `path` after every
  // armed file, when nothing else is in it (rmdir; a directory armed within it is removed first).
  void armDirectory(const std::filesystem::path& path) noexcept;
  void disarm() noexcept;

 private:
  void armAs(const std::filesystem::path& path, bool directory) noexcept;

  std::size_t index_;
};

// Sets the handlers: every signal that ends a program (HUP, INT, QUIT, PIPE, TERM and
// the others whose default ends it) removes the armed names, by unlink and rmdir alone, then ends
// the program as it would have, so its status is the signal's. A signal ignored when
// the program started stays ignored. Called once, by the main's tail.
void removeTemporariesOnSignals();

}  // namespace lb::tool
