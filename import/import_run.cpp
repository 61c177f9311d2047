// The import's steps: drives, input, plan, commit, what it says.
#include "import/import_run.h"

#include <memory>

#include "import/commit/plan_commit.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/input_file.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/qif_input.h"
#include "import/plan/register_plan.h"
#include "import/plan/support_bytes.h"
#include "platform/drives.h"
#include "shared/data/support_files.h"
#include "shared/tool/command_line.h"
#include "shared/tool/tool_failure.h"
#include "shared/tool/visible_text.h"

namespace fs = std::filesystem;

namespace lb::importing {
namespace {

constexpr const char* kDefaultAccount = "Checking";

ImportedInput readInputAs(const ImportOptions& o, const std::string& bytes, LineProblems& problems) {
  const std::string account = o.account.value_or(kDefaultAccount);
  switch (o.format) {
    case InputFormat::ExportCsv:
    case InputFormat::BankCsv:
      return readCsvInput(readCsvRows(bytes, o.layout.dialect, problems.inputName()), o.layout, account, problems);
    case InputFormat::Qif:
      return readQifInput(
          bytes, {.accountName = account, .dateFormat = o.qifDateFormat, .decimalComma = o.layout.decimalComma},
          problems);
    case InputFormat::Hledger:
      return readLedgerCsvInput(readCsvRows(bytes, {}, problems.inputName()), LedgerCsvKind::Hledger, account,
                                problems);
    case InputFormat::Ledger:
      return readLedgerCsvInput(readCsvRows(bytes, {.separator = ',', .backslashEscapes = true}, problems.inputName()),
                                LedgerCsvKind::Ledger, account, problems);
  }
  return {};
}

// The support drive: B in a new tree, else the option's or the first line of A:DISKDRVE.
char supportDriveOf(const ImportOptions& o, HostDrives& drives) {
  if (o.newTree) return 'B';
  if (o.supportDrive) return *o.supportDrive;
  const std::string line = tool::onFile(DosPath{'A', "DISKDRVE"}, [&] { return readSupportDrive(drives); });
  if (line.size() != 1 || line[0] < 'A' || line[0] > 'L') {
    throw tool::ToolFailure("A:DISKDRVE names no drive A to L (\"" + line + "\")");
  }
  return line[0];
}

// The register, not there yet, and its category file (looked at once the plan has its bytes).
PlanTargets targetsOf(const ImportOptions& o, HostDrives& drives) {
  const char support = supportDriveOf(o, drives);
  const char registerDrive = o.registerDrive != 0 ? o.registerDrive : support;
  const PlanTargets targets{.supportDrive = support,
                            .registerPath = {registerDrive, o.registerName + ".LBD"},
                            .categoryPath = {support, o.registerName + ".CDE"}};
  if (o.newTree && registerDrive != 'B') throw tool::ToolFailure("a new tree holds its registers on drive B");
  if (!o.newTree) refuseExisting(drives, targets.registerPath, "a register");
  return targets;
}

void tellOutcome(const ImportedInput& input, const LineProblems& problems, const Notices& notices,
                 const ImportPlan& plan, const PlanTargets& targets, std::ostream& err) {
  const std::string& inputName = problems.inputName();
  for (const std::string& note : input.notes) err << "lbimport: " << tool::visibleText(inputName + ": " + note) << "\n";
  for (const LineProblem& p : problems.leftOut()) {
    err << "lbimport: " << tool::visibleText(inputName + ":" + std::to_string(p.line) + ": left out: " + p.what)
        << "\n";
  }
  notices.write(err, inputName);
  err << "lbimport: " << targets.registerPath.text() << ": " << plan.records
      << (plan.records == 1 ? " record" : " records") << " written, categories in " << targets.categoryPath.text()
      << "\n";
}

}  // namespace

fs::path importTreeRoot(const ImportOptions& o) {
  if (o.newTree) return fs::absolute(*o.newTree);
  return tool::toolTreeRoot(o.driveDir);
}

void runImport(const ImportOptions& o, std::ostream& err, FileCalls& calls) {
  const fs::path root = importTreeRoot(o);
  if (!o.newTree && !fs::is_directory(root / "A")) {
    throw tool::ToolFailure("no program disk A in " + root.string() +
                            " (name the tree with --drive-dir or LBDRIVES, or make one with --new-tree)");
  }
  HostDrives drives(root, calls);
  const PlanTargets targets = targetsOf(o, drives);
  InputFile file(o.input, calls);
  LineProblems problems(file.name(), o.skipBad);
  ImportedInput input = readInputAs(o, readWholeInput(file), problems);
  // From the first read of the support files to the last rename no other import, and no
  // report adding a period to FILEDATE, changes them.
  const std::unique_ptr<DriveLock> lock =
      o.newTree ? nullptr : drives.lockDrives(std::string{targets.supportDrive, targets.registerPath.drive});
  const SupportBytes old = o.newTree ? SupportBytes{} : readSupportBytes(drives, targets.supportDrive);
  Notices notices;
  const std::string registerKey = std::string(1, targets.registerPath.drive) + ":" + o.registerName;
  const ImportPlan plan = planImport(std::move(input.entries), old, registerKey, problems, notices);
  const bool categoryInPlace = !o.newTree && categoryFileInPlace(drives, targets.categoryPath, plan.categoryText);
  commitPlan(plan, targets, categoryInPlace, drives, o.newTree ? &root : nullptr, calls);
  tellOutcome(input, problems, notices, plan, targets, err);
}

}  // namespace lb::importing
