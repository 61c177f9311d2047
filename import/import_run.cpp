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

// Reads the input in its form, each transaction to `sink` as it comes.
InputNotes readInput(const ImportOptions& o, ByteSource& input, LineProblems& problems, EntrySink& sink) {
  const std::string account = o.account.value_or(kDefaultAccount);
  const std::string& name = problems.inputName();
  switch (o.format) {
    case InputFormat::ExportCsv:
    case InputFormat::BankCsv: {
      CsvRows rows(input, o.layout.dialect, name);
      return readCsvInput(rows, o.layout, account, problems, sink);
    }
    case InputFormat::Qif:
      return readQifInput(
          input, {.accountName = account, .dateFormat = o.qifDateFormat, .decimalComma = o.layout.decimalComma},
          problems, sink);
    case InputFormat::Hledger:
    case InputFormat::Ledger: {
      const bool hledger = o.format == InputFormat::Hledger;
      CsvRows rows(input, {.separator = ',', .backslashEscapes = !hledger}, name);
      readLedgerCsvInput(rows, hledger ? LedgerCsvKind::Hledger : LedgerCsvKind::Ledger, account, problems, sink);
      return {};
    }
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
  PlanTargets targets{.supportDrive = support,
                      .registerPath = {registerDrive, o.registerName + ".LBD"},
                      .categoryPath = {support, o.registerName + ".CDE"}};
  if (o.newTree && registerDrive != 'B') throw tool::ToolFailure("a new tree holds its registers on drive B");
  if (!o.newTree) refuseExisting(drives, targets.registerPath, "a register");
  return targets;
}

void tellOutcome(const InputNotes& notes, const LineProblems& problems, const Notices& notices, const ImportPlan& plan,
                 const PlanTargets& targets, std::ostream& err) {
  const std::string& inputName = problems.inputName();
  for (const std::string& note : notes)
    err << "lbimport: " << tool::visibleText((inputName + ": ").append(note)) << "\n";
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
  Notices notices;
  RegisterPlanner planner(problems, notices);
  const InputNotes notes = readInput(o, file, problems, planner);
  problems.raise(Stage::Account);  // what is wrong in the input itself comes before the support files
  // From the first read of the support files to the last rename no other import, and no
  // report adding a period to FILEDATE, changes them.
  const std::unique_ptr<DriveLock> lock =
      o.newTree ? nullptr : drives.lockDrives(std::string{targets.supportDrive, targets.registerPath.drive});
  const SupportBytes old = o.newTree ? SupportBytes{} : readSupportBytes(drives, targets.supportDrive);
  const std::string registerKey = std::string(1, targets.registerPath.drive) + ":" + o.registerName;
  const ImportPlan plan = planner.finish(old, registerKey);
  const bool categoryInPlace = !o.newTree && categoryFileInPlace(drives, targets.categoryPath, plan.categoryText);
  commitPlan(plan, targets, categoryInPlace, drives, o.newTree ? &root : nullptr, calls);
  tellOutcome(notes, problems, notices, plan, targets, err);
}

}  // namespace lb::importing
