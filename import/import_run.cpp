// The import's steps: drives, input, plan, commit, what it says.
#include "import/import_run.h"

#include <iomanip>
#include <memory>

#include "import/commit/plan_commit.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/input_file.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/qif_input.h"
#include "import/plan/category_plan.h"
#include "import/plan/category_rules.h"
#include "import/plan/old_register.h"
#include "import/plan/register_plan.h"
#include "import/plan/support_bytes.h"
#include "platform/drives.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/command_line.h"
#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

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

// The register and its category file: neither of them there yet, or for an append both.
// The category file is named by the register's first 7 characters, as the reports name one.
PlanTargets targetsOf(const ImportOptions& o, HostDrives& drives) {
  const char support = supportDriveOf(o, drives);
  const char registerDrive = o.registerDrive != 0 ? o.registerDrive : support;
  const PlanTargets targets{.supportDrive = support,
                            .registerPath = {registerDrive, o.registerName + ".LBD"},
                            .categoryPath = {support, categoryFileName(o.registerName) + ".CDE"},
                            .backupPath = {registerDrive, o.registerName + ".BAK"}};
  if (o.newTree && registerDrive != 'B') throw tool::ToolFailure("a new tree holds its registers on drive B");
  if (!o.newTree && !o.append) {
    refuseExisting(drives, targets.registerPath, "a register");
    refuseExisting(drives, targets.categoryPath, "a category file another register may use");
  }
  return targets;
}

const char* sourceWord(CategorySource source) {
  switch (source) {
    case CategorySource::Input: return "input";
    case CategorySource::Rule: return "rule";
    case CategorySource::History: return "history";
    case CategorySource::None: break;
  }
  return "none";
}

// --dry-run: a line a transaction that would be written, in the register's order.
void showPlanned(const ImportPlan& plan, std::ostream& out) {
  for (const PlannedTransaction& t : plan.written) {
    out << displayDate(t.date).view() << "  " << std::setw(9) << t.check << "  "
        << tool::utf8FromCp437(t.payee + std::string(t.payee.size() < 19 ? 19 - t.payee.size() : 0, ' ')) << "  "
        << std::setw(11) << tool::centsText(static_cast<long double>(t.cents) / 100) << "  "
        << tool::fieldText(t.category) << " (" << sourceWord(t.source) << ")\n";
  }
}

std::string named(const std::vector<std::string>& first, int count) {
  std::string text;
  for (std::size_t i = 0; i < first.size(); ++i) text += (i ? ", " : ": ") + first[i];
  if (static_cast<std::size_t>(count) > first.size()) text += ", ...";
  return text;
}

void tellOutcome(const ImportedInput& input, const LineProblems& problems, const Notices& notices,
                 const ImportPlan& plan, const PlanTargets& targets, const ImportOptions& o, std::ostream& err) {
  const std::string& inputName = problems.inputName();
  for (const std::string& note : input.notes) err << "lbimport: " << inputName << ": " << note << "\n";
  for (const LineProblem& p : problems.leftOut()) {
    err << "lbimport: " << inputName << ":" << p.line << ": left out: " << p.what << "\n";
  }
  notices.write(err, inputName);
  const auto records = [](int n) { return std::to_string(n) + (n == 1 ? " record" : " records"); };
  if (o.append) {
    err << "lbimport: " << inputName << ": added " << plan.added << ", already in the register " << plan.alreadyThere
        << named(plan.firstAlreadyThere, plan.alreadyThere) << "\n";
  }
  if (o.append || o.rules) {
    const auto& by = plan.bySource;
    const int none = by[static_cast<std::size_t>(CategorySource::None)];
    err << "lbimport: " << inputName << ": categories: " << by[static_cast<std::size_t>(CategorySource::Input)]
        << " from the input, " << by[static_cast<std::size_t>(CategorySource::Rule)] << " by rules, "
        << by[static_cast<std::size_t>(CategorySource::History)] << " by history, " << none << " " << kNoCategory
        << named(plan.firstUncategorized, none) << "\n";
  }
  err << "lbimport: " << targets.registerPath.text() << ": ";
  if (o.dryRun) {
    err << "a dry run, nothing written: the register would hold " << records(plan.records) << "\n";
  } else if (o.append && plan.added == 0) {
    err << "nothing to add, nothing written: " << records(plan.records) << "\n";
  } else if (o.append) {
    err << records(plan.records) << " after the append, categories in " << targets.categoryPath.text()
        << "; the register as it was is " << targets.backupPath.text() << "\n";
  } else {
    err << records(plan.records) << " written, categories in " << targets.categoryPath.text() << "\n";
  }
}

// The drives an append holds from its first read to its last rename: the program disk (a
// report's sort reads the register while it holds it), the support drive and the register's.
std::string appendLockLetters(const PlanTargets& targets) {
  std::string letters = "A";
  for (char drive : {targets.supportDrive, targets.registerPath.drive}) {
    if (letters.find(drive) == std::string::npos) letters += drive;
  }
  return letters;
}

}  // namespace

fs::path importTreeRoot(const ImportOptions& o) {
  if (o.newTree) return fs::absolute(*o.newTree);
  return tool::toolTreeRoot(o.driveDir);
}

std::string categoryFileName(const std::string& registerName) { return registerName.substr(0, 7); }

void runImport(const ImportOptions& o, std::ostream& out, std::ostream& err, FileCalls& calls) {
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
  std::optional<CategoryRules> rules;
  if (o.rules) {
    InputFile rulesFile(*o.rules, calls);
    rules = CategoryRules::read(readWholeInput(rulesFile), *o.rules);
  }
  // An append holds the drives from its first read of the register to its last rename:
  // a second append waits, and so does a report's sort.
  std::unique_ptr<DriveLock> lock;
  if (o.append)
    lock = tool::onFile(targets.registerPath, [&] { return drives.lockDrives(appendLockLetters(targets)); });
  std::optional<OldRegister> oldRegister;
  if (o.append) oldRegister = readOldRegister(drives, targets.registerPath, targets.categoryPath);
  const SupportBytes old = o.newTree ? SupportBytes{} : readSupportBytes(drives, targets.supportDrive);
  Notices notices;
  const std::string registerKey = std::string(1, targets.registerPath.drive) + ":" + o.registerName;
  const PlanChoices choices{.old = oldRegister ? &*oldRegister : nullptr,
                            .rules = rules ? &*rules : nullptr,
                            .history = o.history,
                            .emptyIsRegister = o.format == InputFormat::ExportCsv,
                            .listWritten = o.dryRun};
  const ImportPlan plan = planImport(std::move(input.entries), old, registerKey, problems, notices, choices);
  if (o.dryRun) {
    showPlanned(plan, out);
  } else if (oldRegister) {
    if (plan.added > 0) commitAppend(plan, targets, oldRegister->bytes, drives, calls);
  } else {
    commitPlan(plan, targets, drives, o.newTree ? &root : nullptr, calls);
  }
  tellOutcome(input, problems, notices, plan, targets, o, err);
}

}  // namespace lb::importing
