// The planned files staged beside their names and put in place in turn, on the drives or in a new tree.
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

// True when the category file is there already with exactly `text`, as a run of the same
// import broken off after putting it in place left it; false when it is not there. Any
// other file at its name (other bytes, a link, a file with other names) is refused as
// refuseExisting says.
bool categoryFileInPlace(HostDrives& drives, const DosPath& path, const std::string& text);

// Stages every file of the plan and puts them in place in an order that every report
// reads rightly at each step, and from which the same command completes the import:
// the support files' new records first, the category file next (unless `categoryInPlace`),
// the register last, its name looked at once more before it is staged. With `newTree`
// (the tree's directory) the tree is made first, with its program disk staged, and taken
// away again, with every file put in it, when the commit fails.
void commitPlan(const ImportPlan& plan, const PlanTargets& targets, bool categoryInPlace, HostDrives& drives,
                const std::filesystem::path* newTree, FileCalls& calls);

// An append: every file staged, then each renamed over its name in this order: the
// support files, the category file (when it changes), NAME.BAK (`oldRegister`, the
// register as it was) and the register last, as commitPlan does. A kill between two
// renames leaves files the reports read rightly (new categories, accounts and memos no
// record names yet, a wider period, the old register), and the same append run again
// completes it; a failure after the first rename is of status kPartlyInPlaceStatus.
void commitAppend(const ImportPlan& plan, const PlanTargets& targets, const std::string& oldRegister,
                  HostDrives& drives, FileCalls& calls);

}  // namespace lb::importing
