// The plan's files through the staged files, a new tree's program disk with them.
#include "import/commit/plan_commit.h"

#include <sys/stat.h>

#include <memory>

#include "import/commit/new_tree.h"
#include "import/commit/staged_files.h"
#include "import/plan/support_bytes.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr const char* kCategoryFile = "a category file another register may use";
constexpr std::size_t kCategoryReadLength = 512;  // read in pieces of this size

// Where a file of the drives is on the host, for staging it.
std::filesystem::path hostPath(HostDrives& drives, const DosPath& path) {
  return tool::onFile(path, [&] { return drives.hostPath(path); });
}

// The support files' new records, the first files an import or an append puts in place.
void stageSupportFiles(StagedFiles& files, const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives) {
  const char support = targets.supportDrive;
  const auto stageSupport = [&](const char* name, const std::optional<std::string>& bytes) {
    const DosPath path{support, name};
    if (bytes) files.stage(hostPath(drives, path), *bytes, path.text());
  };
  stageSupport("ACCTLST", plan.accountList);
  stageSupport("SPCDESC", plan.specialDescriptions);
  stageSupport("FILEDATE", plan.fileDate);
}

void stagePlan(StagedFiles& files, const ImportPlan& plan, const PlanTargets& targets, bool categoryInPlace,
               HostDrives& drives) {
  stageSupportFiles(files, plan, targets, drives);
  if (!categoryInPlace) {
    files.stage(hostPath(drives, targets.categoryPath), plan.categoryText.value_or(std::string()),
                targets.categoryPath.text(), true);
  }
  // A killed run's temporaries go from the support drive even when nothing is staged there.
  files.removeLeftovers(hostPath(drives, targets.categoryPath).parent_path());
  refuseExisting(drives, targets.registerPath, "a register");
  files.stage(hostPath(drives, targets.registerPath), plan.registerBytes, targets.registerPath.text(), true);
}

// A new tree's files are its own: a failed commit takes back those put in place, so that
// the tree goes whole and the same command can be run again.
void takeBack(const StagedFiles& files, FileCalls& calls) {
  for (const std::filesystem::path& placed : files.placed()) calls.unlink(placed.c_str());
}

}  // namespace

void refuseExisting(HostDrives& drives, const DosPath& path, const char* what) {
  if (tool::onFile(path, [&] { return drives.exists(path); })) {
    throw tool::ToolFailure(path.text() + " exists; lbimport never replaces " + what);
  }
}

bool categoryFileInPlace(HostDrives& drives, const DosPath& path, const std::string& text) {
  if (!tool::onFile(path, [&] { return drives.exists(path); })) return false;
  const auto refuse = [&] {
    throw tool::ToolFailure(path.text() + " exists; lbimport never replaces " + kCategoryFile);
  };
  struct stat st {};
  const std::filesystem::path host = hostPath(drives, path);
  if (::lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      static_cast<std::size_t>(st.st_size) != text.size()) {
    refuse();
  }
  if (readFileBytes(drives, path, kCategoryReadLength) != text) refuse();
  return true;
}

void commitPlan(const ImportPlan& plan, const PlanTargets& targets, bool categoryInPlace, HostDrives& drives,
                const std::filesystem::path* newTree, FileCalls& calls) {
  std::unique_ptr<NewTree> tree;
  if (newTree) tree = std::make_unique<NewTree>(*newTree);
  {
    StagedFiles files(calls);
    if (tree) tree->stageProgramDisk(files);
    stagePlan(files, plan, targets, categoryInPlace, drives);
    try {
      files.commitAll();
    } catch (const tool::ToolFailure& failure) {
      if (!tree) throw;
      takeBack(files, calls);
      throw failure.partlyDone(1, "");
    }
  }
  if (tree) tree->keep();
}

void commitAppend(const ImportPlan& plan, const PlanTargets& targets, const std::string& oldRegister,
                  HostDrives& drives, FileCalls& calls) {
  StagedFiles files(calls);
  stageSupportFiles(files, plan, targets, drives);
  if (plan.categoryText) {
    files.stage(hostPath(drives, targets.categoryPath), *plan.categoryText, targets.categoryPath.text());
  }
  // A killed run's temporaries go from the support drive even when nothing is staged there.
  files.removeLeftovers(hostPath(drives, targets.categoryPath).parent_path());
  files.stage(hostPath(drives, targets.backupPath), oldRegister, targets.backupPath.text());
  files.stage(hostPath(drives, targets.registerPath), plan.registerBytes, targets.registerPath.text());
  files.commitAll();
}

}  // namespace lb::importing
