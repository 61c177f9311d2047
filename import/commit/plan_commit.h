// The planned files staged beside their names and put in place together, on the drives or in a new tree.
#pragma once

#include <filesystem>

#include "import/plan/register_plan.h"
#include "platform/drives.h"
#include "platform/file_calls.h"

namespace lb::importing {

// Where the plan goes: the support drive of ACCTLST, SPCDESC and FILEDATE, the register
// and its category file.
struct PlanTargets {
  char supportDrive = 'B';
  DosPath registerPath;
  DosPath categoryPath;
};

// A ToolFailure "NAME exists; lbimport never replaces WHAT" when the file is there.
void refuseExisting(HostDrives& drives, const DosPath& path, const char* what);

// Stages every file of the plan, the register last (its name looked at once more
// first), then puts them all in place or none. With `newTree` (the tree's directory)
// the tree is made first, with its program disk staged, and taken away again when the
// commit fails.
void commitPlan(const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives,
                const std::filesystem::path* newTree, FileCalls& calls);

}  // namespace lb::importing
