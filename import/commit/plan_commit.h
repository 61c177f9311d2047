// The planned files staged beside their names and put in place together, on the drives or in a new tree.
#pragma once

#include <filesystem>
#include <string>

#include "import/plan/register_plan.h"
#include "platform/drives.h"
#include "platform/file_calls.h"

namespace lb::importing {

// Where the plan goes: the support drive of ACCTLST, SPCDESC and FILEDATE, the register,
// its category file and, for an append, the register as it was.
struct PlanTargets {
  char supportDrive = 'B';
  DosPath registerPath;
  DosPath categoryPath;
  DosPath backupPath;
};

// A ToolFailure "NAME exists; lbimport never replaces WHAT" when the file is there.
void refuseExisting(HostDrives& drives, const DosPath& path, const char* what);

// Stages every file of the plan, the register last (its name looked at once more
// first), then puts them all in place or none. With `newTree` (the tree's directory)
// the tree is made first, with its program disk staged, and taken away again when the
// commit fails.
void commitPlan(const ImportPlan& plan, const PlanTargets& targets, HostDrives& drives,
                const std::filesystem::path* newTree, FileCalls& calls);

// An append: every file staged, then each renamed over its name in this order: the
// support files, the category file, NAME.BAK (`oldRegister`, the register as it was) and
// the register last. A kill between two renames leaves files the reports read rightly
// (new categories, accounts and memos no record names yet, a wider period, the old
// register), and the same append run again completes it.
void commitAppend(const ImportPlan& plan, const PlanTargets& targets, const std::string& oldRegister,
                  HostDrives& drives, FileCalls& calls);

}  // namespace lb::importing
