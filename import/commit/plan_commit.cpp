// The plan's files through the staged files, a new tree's program disk with them.
#include "import/commit/plan_commit.h"

#include <memory>

#include "import/commit/new_tree.h"
#include "import/commit/staged_files.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Where a file of the drives is on the host, for staging it.
std::filesystem::path hostPath(HostDrives& drives, const DosPath& path) {
  return tool::onFile(path, [&] { return drives.hostPath(path); });
}

void stageSupportFiles(StagedFiles& files, const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives) {
  const char support = targets.supportDrive;
  if (plan.accountList) files.stage(hostPath(drives, {support, "ACCTLST"}), *plan.accountList);
  if (plan.specialDescriptions) files.stage(hostPath(drives, {support, "SPCDESC"}), *plan.specialDescriptions);
  if (plan.fileDate) files.stage(hostPath(drives, {support, "FILEDATE"}), *plan.fileDate);
}

void stagePlan(StagedFiles& files, const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives) {
  stageSupportFiles(files, plan, targets, drives);
  files.stage(hostPath(drives, targets.categoryPath), plan.categoryText.value_or(std::string()), true);
  refuseExisting(drives, targets.registerPath, "a register");
  files.stage(hostPath(drives, targets.registerPath), plan.registerBytes, true);
}

}  // namespace

void refuseExisting(HostDrives& drives, const DosPath& path, const char* what) {
  if (tool::onFile(path, [&] { return drives.exists(path); })) {
    throw tool::ToolFailure(path.text() + " exists; lbimport never replaces " + what);
  }
}

void commitPlan(const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives,
                const std::filesystem::path* newTree, FileCalls& calls) {
  std::unique_ptr<NewTree> tree;
  if (newTree) tree = std::make_unique<NewTree>(*newTree);
  {
    StagedFiles files(calls);
    if (tree) tree->stageProgramDisk(files);
    stagePlan(files, plan, targets, drives);
    files.commitAll();
  }
  if (tree) tree->keep();
}

void commitAppend(const ImportPlan& plan, const PlanTargets& targets, const std::string& oldRegister,
                  HostDrives& drives, FileCalls& calls) {
  StagedFiles files(calls);
  stageSupportFiles(files, plan, targets, drives);
  if (plan.categoryText) files.stage(hostPath(drives, targets.categoryPath), *plan.categoryText);
  files.stage(hostPath(drives, targets.backupPath), oldRegister);
  files.stage(hostPath(drives, targets.registerPath), plan.registerBytes);
  files.commitAll();
}

}  // namespace lb::importing
