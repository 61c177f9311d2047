// Making the drives of a new tree, and taking them away again when the import fails.
#include "import/commit/new_tree.h"

#include <system_error>

#include "shared/sort/jump_table.h"
#include "shared/tool/tool_failure.h"

namespace fs = std::filesystem;

namespace lb::importing {

// Makes DIR and its drive directories A, B and C for an import, and stages the two program files
// of drive A. Each directory goes into made_ only once it is created, so the destructor takes back
// just what this object made, and an empty DIR that was there already stays. keep() empties made_,
// so it belongs after a commit that worked.
NewTree::NewTree(const fs::path& dir) : dir_(dir) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link to a directory is refused too.
  const fs::file_status status = fs::symlink_status(dir, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) throw tool::ToolFailure(dir.string() + " exists and is not a directory");
    if (!fs::is_empty(dir, ec))
      throw tool::ToolFailure(dir.string() + " is not empty: --new-tree makes a tree of its own");
  } else {
    onSignal_.emplace_back().armDirectory(dir);
    if (!fs::create_directory(dir, ec)) throw tool::hostFileFailure(ec.value(), "cannot make " + dir.string());
    made_.push_back(dir);
  }
  for (const char* drive : {"A", "B", "C"}) {
    onSignal_.emplace_back().armDirectory(dir / drive);
    if (!fs::create_directory(dir / drive, ec)) {
      const std::string what = "cannot make " + (dir / drive).string();
      throw ec ? tool::hostFileFailure(ec.value(), what) : tool::ToolFailure(what + ": it exists");
    }
    made_.push_back(dir / drive);
  }
}

void NewTree::stageProgramDisk(StagedFiles& files) const {
  files.stage(dir_ / "A" / "DISKDRVE", "B\r\n", "A:DISKDRVE");
  const std::vector<std::uint8_t> jump = makeJumpTable();
  files.stage(dir_ / "A" / "JMP", std::string_view(reinterpret_cast<const char*>(jump.data()), jump.size()), "A:JMP");
}

NewTree::~NewTree() {
  std::error_code ec;
  // Backwards, because remove takes a directory only when it is empty: C, B and A must go before
  // DIR.
  for (auto at = made_.rbegin(); at != made_.rend(); ++at) fs::remove(*at, ec);
}

}  // namespace lb::importing
