// A new drive tree for a first checkbook: the program disk A, the data disk B and the report drive C.
#pragma once

#include <filesystem>
#include <list>
#include <vector>

#include "import/commit/staged_files.h"
#include "shared/tool/signal_cleanup.h"

namespace lb::importing {

class NewTree {
 public:
  // DIR must be missing or an empty directory (a ToolFailure otherwise); makes DIR,
  // DIR/A, DIR/B and DIR/C, each removed by a signal that ends the import until keep().
  explicit NewTree(const std::filesystem::path& dir);
  // Stages A:DISKDRVE (naming drive B) and A:JMP. The files must be dropped before the
  // tree, so that their temporaries are gone when its directories are removed.
  void stageProgramDisk(StagedFiles& files) const;
  // Removes what the constructor made unless keep() was called: a failed import leaves no tree.
  ~NewTree();
  NewTree(const NewTree&) = delete;
  NewTree& operator=(const NewTree&) = delete;
  void keep() {
    made_.clear();
    onSignal_.clear();
  }

 private:
  std::filesystem::path dir_;
  std::list<tool::RemovalSlot> onSignal_;    // each directory's, armed before it is made
  std::vector<std::filesystem::path> made_;  // directories made, the deepest last
};

}  // namespace lb::importing
