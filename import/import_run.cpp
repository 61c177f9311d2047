// The import's steps: drives, input, plan, commit, what it says.
#include "import/import_run.h"

#include <array>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>

#include "import/commit/plan_commit.h"
#include "import/inputs/csv_detection.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/input_encoding.h"
#include "import/inputs/input_file.h"
#include "import/inputs/input_head.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/ofx_input.h"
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
#include "shared/tool/visible_text.h"

namespace fs = std::filesystem;

namespace lb::importing {
namespace {

constexpr const char* kDefaultAccount = "Checking";

// The form of the input: the one given, else lbexport's CSV by its header, OFX by its
// own, a bank's CSV otherwise.
InputFormat formatOf(const ImportOptions& o, const InputHead& head) {
  if (o.format != InputFormat::Found) return o.format;
  if (looksLikeOfx(head.head())) return InputFormat::Ofx;
  if (isExportCsvHeader(head.head())) return InputFormat::ExportCsv;
  return InputFormat::BankCsv;
}

// Reads the input in its form, each transaction to `sink` as it comes. What was found of
// a bank's CSV is said on `err` first.
InputNotes readInput(const ImportOptions& o, ByteSource& input, LineProblems& problems, EntrySink& sink,
                     std::ostream& err) {
  const std::string account = o.account.value_or(kDefaultAccount);
  const std::string& name = problems.inputName();
  InputHead head(input);
  const InputFormat format = formatOf(o, head);
  switch (format) {
    case InputFormat::Found:
    case InputFormat::BankCsv: {
      const FoundCsv found = findBankCsv(head.completeLines(), head.whole(), o.layout, o.byHand, name);
      for (const std::string& line : found.block) err << "lbimport: " << name << ": " << line << "\n";
      CsvRows rows(head, found.layout.dialect, name);
      return readCsvInput(rows, found.layout, account, problems, sink);
    }
    case InputFormat::ExportCsv: {
      const CsvLayout layout = o.format == InputFormat::Found ? exportCsvLayout() : o.layout;
      sink.inputIsARegistersExport();
      CsvRows rows(head, layout.dialect, name);
      return readCsvInput(rows, layout, account, problems, sink);
    }
    case InputFormat::Ofx: return readOfxInput(head, o.account, problems, sink);
    case InputFormat::Qif:
      return readQifInput(
          head, {.accountName = account, .dateFormat = o.qifDateFormat, .decimalComma = o.layout.decimalComma},
          problems, sink);
    case InputFormat::Hledger:
    case InputFormat::Ledger: {
      const bool hledger = format == InputFormat::Hledger;
      CsvRows rows(head, {.separator = ',', .backslashEscapes = !hledger}, name);
      readLedgerCsvInput(rows, hledger ? LedgerCsvKind::Hledger : LedgerCsvKind::Ledger, account, problems, sink);
      return {};
    }
  }
  return {};
}

// A small file read whole (the rules file), through the input's own reads and limit.
std::string wholeFile(const std::string& path, FileCalls& calls) {
  InputFile file(path, calls);
  std::string text;
  std::array<char, 4096> piece{};
  while (const std::size_t n = file.read(piece.data(), piece.size())) text.append(piece.data(), n);
  return text;
}

// The input's bytes in UTF-8: checked as they are, or recoded from the code page given.
// An OFX file's header names its own character set, which libofx reads.
InputNotes readRecodedInput(const ImportOptions& o, ByteSource& input, LineProblems& problems, EntrySink& sink,
                            std::ostream& err) {
  if (o.encoding && *o.encoding != TextEncoding::Utf8) {
    RecodedBytes recoded(input, *o.encoding);
    return readInput(o, recoded, problems, sink, err);
  }
  if (o.format == InputFormat::Ofx) return readInput(o, input, problems, sink, err);
  Utf8CheckedBytes checked(input, problems.inputName());
  return readInput(o, checked, problems, sink, err);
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

// The register and its category file: for an import the register not there yet (the
// category file looked at once the plan has its bytes), for an append both there. The
// category file is named by the register's first 7 characters, as the reports name one.
PlanTargets targetsOf(const ImportOptions& o, HostDrives& drives) {
  const char support = supportDriveOf(o, drives);
  const char registerDrive = o.registerDrive != 0 ? o.registerDrive : support;
  PlanTargets targets{.supportDrive = support,
                      .registerPath = {registerDrive, o.registerName + ".LBD"},
                      .categoryPath = {support, categoryFileName(o.registerName) + ".CDE"},
                      .backupPath = {registerDrive, o.registerName + ".BAK"}};
  if (o.newTree && registerDrive != 'B') throw tool::ToolFailure("a new tree holds its registers on drive B");
  if (!o.newTree && !o.append) refuseExisting(drives, targets.registerPath, "a register");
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
    std::ostringstream line;
    line << displayDate(t.date).view() << "  " << std::setw(9) << t.check << "  "
         << tool::utf8FromCp437(t.payee + std::string(t.payee.size() < 19 ? 19 - t.payee.size() : 0, ' ')) << "  "
         << std::setw(11) << tool::centsText(static_cast<long double>(t.cents) / 100) << "  "
         << tool::fieldText(t.category) << " (" << sourceWord(t.source) << ")";
    out << tool::visibleText(line.str()) << "\n";
  }
}

std::string named(const std::vector<std::string>& first, int count) {
  std::string text;
  for (std::size_t i = 0; i < first.size(); ++i) text += (i ? ", " : ": ") + first[i];
  if (static_cast<std::size_t>(count) > first.size()) text += ", ...";
  return text;
}

std::string records(int n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

void tellOutcome(const InputNotes& notes, const LineProblems& problems, const Notices& notices, const ImportPlan& plan,
                 const PlanTargets& targets, const ImportOptions& o, std::ostream& err) {
  const std::string& inputName = problems.inputName();
  const auto say = [&](const std::string& line) { err << "lbimport: " << tool::visibleText(line) << "\n"; };
  for (const std::string& note : notes) say((inputName + ": ").append(note));
  for (const LineProblem& p : problems.leftOut()) {
    say(std::string(inputName).append(":").append(std::to_string(p.line)).append(": left out: ").append(p.what));
  }
  notices.write(err, inputName);
  if (o.append) {
    say(inputName + ": added " + std::to_string(plan.added) + ", already in the register " +
        std::to_string(plan.alreadyThere) + named(plan.firstAlreadyThere, plan.alreadyThere));
  }
  if (o.append || o.rules) {
    const auto by = [&](CategorySource source) {
      return std::to_string(plan.bySource[static_cast<std::size_t>(source)]);
    };
    const int none = plan.bySource[static_cast<std::size_t>(CategorySource::None)];
    say(inputName + ": categories: " + by(CategorySource::Input) + " from the input, " + by(CategorySource::Rule) +
        " by rules, " + by(CategorySource::History) + " by history, " + std::to_string(none) + " " + kNoCategory +
        named(plan.firstUncategorized, none));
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

// The drives an import holds from its first read of the support files to its last rename:
// the support drive and the register's; an append also the program disk, since a report's
// sort reads the register while it holds it.
std::string lockLetters(const PlanTargets& targets, bool append) {
  std::string letters = append ? "A" : "";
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
  std::optional<CategoryRules> rules;
  if (o.rules) rules = CategoryRules::read(wholeFile(*o.rules, calls), *o.rules);
  Notices notices;
  RegisterPlanner planner(
      problems, notices,
      {.append = o.append, .rules = rules ? &*rules : nullptr, .history = o.history, .listWritten = o.dryRun});
  const InputNotes notes = readRecodedInput(o, file, problems, planner, err);
  problems.raise(Stage::Account);  // what is wrong in the input itself comes before the support files
  // From the first read of the support files (and an append's of the register) to the last
  // rename no other import or append, and no report adding a period to FILEDATE, changes them.
  const std::unique_ptr<DriveLock> lock =
      o.newTree ? nullptr
                : tool::onFile(targets.registerPath, [&] { return drives.lockDrives(lockLetters(targets, o.append)); });
  std::optional<OldRegister> oldRegister;
  if (o.append) oldRegister = readOldRegister(drives, targets.registerPath, targets.categoryPath);
  const SupportBytes old = o.newTree ? SupportBytes{} : readSupportBytes(drives, targets.supportDrive);
  const std::string registerKey = std::string(1, targets.registerPath.drive) + ":" + o.registerName;
  const ImportPlan plan = planner.finish(old, registerKey, oldRegister ? &*oldRegister : nullptr);
  if (oldRegister) {
    if (!o.dryRun && plan.added > 0) commitAppend(plan, targets, oldRegister->bytes, drives, calls);
  } else {
    const bool categoryInPlace = !o.newTree && categoryFileInPlace(drives, targets.categoryPath, *plan.categoryText);
    if (!o.dryRun) commitPlan(plan, targets, categoryInPlace, drives, o.newTree ? &root : nullptr, calls);
  }
  if (o.dryRun) showPlanned(plan, out);
  tellOutcome(notes, problems, notices, plan, targets, o, err);
}

}  // namespace lb::importing
