// The import's steps: drives, input, plan, commit, what it says.
#include "import/import_run.h"

#include <memory>

#include "import/commit/plan_commit.h"
#include "import/inputs/csv_detection.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/input_encoding.h"
#include "import/inputs/input_file.h"
#include "import/inputs/input_head.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/ofx_input.h"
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

// The input's bytes in UTF-8: checked as they are, or recoded from the code page given.
// An OFX file's header names its own character set, which libofx reads.
InputNotes readRecodedInput(const ImportOptions& o, ByteSource& input, LineProblems& problems, EntrySink& sink,
                            std::ostream& err) {
  if (o.encoding != TextEncoding::Utf8) {
    RecodedBytes recoded(input, o.encoding);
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
  const InputNotes notes = readRecodedInput(o, file, problems, planner, err);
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
