// The import's steps: drives, input, plan, staged files, notices.
#include "import/import_run.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "import/commit/new_tree.h"
#include "import/commit/staged_files.h"
#include "import/inputs/csv_rows.h"
#include "import/inputs/input_lines.h"
#include "import/inputs/ledger_input.h"
#include "import/inputs/qif_input.h"
#include "import/plan/register_plan.h"
#include "platform/drives.h"
#include "shared/data/support_files.h"
#include "shared/tool/command_line.h"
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

// A support file's bytes; missing: empty. One that is a link, or has another name
// through a hard link, is not rewritten: another file would change with it.
std::string supportBytes(HostDrives& drives, char drive, const char* name) {
  const DosPath path{drive, name};
  const fs::path host = tool::onFile(path, [&] { return drives.hostPath(path); });
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
    throw tool::ToolFailure(path.text() + " is a link or has other names; lbimport does not rewrite it");
  }
  std::ifstream in(host, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open()) throw tool::ToolFailure("cannot read " + path.text());
  return bytes;
}

void refuseExisting(HostDrives& drives, const DosPath& path, const char* what) {
  if (tool::onFile(path, [&] { return drives.exists(path); })) {
    throw tool::ToolFailure(path.text() + " exists; lbimport never replaces " + what);
  }
}

void tellLeftOut(const LineProblems& problems, std::ostream& err) {
  for (const LineProblem& p : problems.leftOut()) {
    err << "lbimport: " << problems.inputName() << ":" << p.line << ": left out: " << p.what << "\n";
  }
}

// Where a file of the drives is on the host, for staging it.
fs::path hostPath(HostDrives& drives, const DosPath& path) {
  return tool::onFile(path, [&] { return drives.hostPath(path); });
}

}  // namespace

fs::path importTreeRoot(const ImportOptions& o) {
  if (o.newTree) return fs::absolute(*o.newTree);
  return tool::toolTreeRoot(o.driveDir);
}

void runImport(const ImportOptions& o, std::ostream& err) {
  std::unique_ptr<NewTree> tree;
  const fs::path root = importTreeRoot(o);
  if (!o.newTree) {
    if (!fs::is_directory(root / "A")) {
      throw tool::ToolFailure("no program disk A in " + root.string() +
                              " (name the tree with --drive-dir or LBDRIVES, or make one with --new-tree)");
    }
  }
  HostDrives drives(root);
  char support = 'B';
  if (!o.newTree) {
    if (o.supportDrive) {
      support = *o.supportDrive;
    } else {
      const std::string line = tool::onFile(DosPath{'A', "DISKDRVE"}, [&] { return readSupportDrive(drives); });
      if (line.size() != 1 || line[0] < 'A' || line[0] > 'L') {
        throw tool::ToolFailure("A:DISKDRVE names no drive A to L (\"" + line + "\")");
      }
      support = line[0];
    }
  }
  const char registerDrive = o.registerDrive != 0 ? o.registerDrive : support;
  const DosPath registerPath{registerDrive, o.registerName + ".LBD"};
  const DosPath categoryPath{support, o.registerName + ".CDE"};
  if (o.newTree && registerDrive != 'B') throw tool::ToolFailure("a new tree holds its registers on drive B");
  if (!o.newTree) {
    refuseExisting(drives, registerPath, "a register");
    refuseExisting(drives, categoryPath, "a category file another register may use");
  }

  const std::string inputName = o.input == "-" ? "standard input" : o.input;
  const std::string bytes = readInput(o.input);
  LineProblems problems(inputName, o.skipBad);
  ImportedInput input = readInputAs(o, bytes, problems);
  SupportBytes old;
  if (!o.newTree) {
    old.accountList = supportBytes(drives, support, "ACCTLST");
    old.specialDescriptions = supportBytes(drives, support, "SPCDESC");
    old.fileDate = supportBytes(drives, support, "FILEDATE");
  }
  Notices notices;
  const std::string registerKey = std::string(1, registerDrive) + ":" + o.registerName;
  const ImportPlan plan = planImport(std::move(input.entries), old, registerKey, problems, notices);

  if (o.newTree) tree = std::make_unique<NewTree>(root);
  {
    StagedFiles files;
    if (tree) tree->stageProgramDisk(files);
    if (plan.accountList) files.stage(hostPath(drives, {support, "ACCTLST"}), *plan.accountList);
    if (plan.specialDescriptions) files.stage(hostPath(drives, {support, "SPCDESC"}), *plan.specialDescriptions);
    if (plan.fileDate) files.stage(hostPath(drives, {support, "FILEDATE"}), *plan.fileDate);
    files.stage(hostPath(drives, categoryPath), plan.categoryText, true);
    refuseExisting(drives, registerPath, "a register");
    files.stage(hostPath(drives, registerPath), plan.registerBytes, true);
    files.commitAll();
  }
  if (tree) tree->keep();

  for (const std::string& note : input.notes) err << "lbimport: " << inputName << ": " << note << "\n";
  tellLeftOut(problems, err);
  notices.write(err, inputName);
  err << "lbimport: " << registerPath.text() << ": " << plan.records << (plan.records == 1 ? " record" : " records")
      << " written, categories in " << categoryPath.text() << "\n";
}

}  // namespace lb::importing
