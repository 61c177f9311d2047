// lbdemo: writes the demo drive tree, benchmark registers and their journals.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "export/export_journal.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "shared/console/program_info.h"
#include "shared/data/category_table.h"
#include "shared/tool/tool_failure.h"
#include "shared/tool/tool_main.h"
#include "tools/demo_disks.h"
#include "tools/host_output.h"
#include "tools/household_register.h"
#include "tools/register_bytes.h"

namespace fs = std::filesystem;
using namespace lb;
using namespace lb::demo;

namespace {

// Turns a command line into one of three jobs: a demo drive tree, a benchmark register file, or a
// journal made from an existing register. main first offers a lone --help or --version to the
// shared answer function; otherwise the arguments are parsed and dispatched by command name inside
// runToolWork. Each job checks its operands before it touches a file and returns 0 once its output
// is written. Bad usage travels as a UsageError up to main, which turns it into the exit status.
const char* const kHelp =
    "usage: lbdemo disks DIR [--force]\n"
    "       lbdemo register FILE.LBD [COUNT] [--force]\n"
    "       lbdemo journal REGISTER.LBD OUT.journal [CATEGORY.CDE] [--force]\n"
    "       lbdemo --help | --version\n"
    "\n"
    "  disks     writes a demo drive tree in DIR: the program disk A, drive B with the\n"
    "            register HOUSE, its category file and support files, an empty drive C\n"
    "  register  writes a register of COUNT checks and deposits (default 32766, the most\n"
    "            a register holds) and its end marker\n"
    "  journal   writes the register's checks and deposits as lbexport's journal, with\n"
    "            the category names of CATEGORY.CDE when it is given\n"
    "  --force   writes into a directory that is not empty, or over a file that is there\n"
    "\n"
    "Exit status: 0 written, 1 failed or bad usage.\n";

// A command line that is refused: said in one line, pointing to --help.
struct UsageError {
  // Thrown by value with no base class, so a handler for std::exception does not catch it; main
  // catches it by its own type.
  std::string problem;
};

struct Arguments {
  std::string command;
  std::vector<std::string> operands;
  bool force = false;
};

// The command, its operands and --force (anywhere after the command); nothing else.
Arguments parseArguments(int argc, char** argv) {
  // The first argument is taken as the command unchecked, so "lbdemo --force disks" fails later in
  // runCommand as an unknown command '--force'.
  if (argc < 2) throw UsageError{"name a command: disks, register or journal"};
  Arguments args{argv[1], {}, false};
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--force") {
      // Repeating the flag changes nothing.
      args.force = true;
    } else if (arg.starts_with("-")) {
      // A leading dash is enough to be refused, so a COUNT of -5 ends here and never reaches
      // parseCount. A path that starts with a dash can be given as ./-name.
      throw UsageError{unknownOptionWords(arg)};
    } else {
      args.operands.push_back(arg);
    }
  }
  return args;
}

// The text in what completes the sentence "<command> takes ...", as in "disks takes one
// directory". Both bounds are inclusive.
void expectOperands(const Arguments& args, std::size_t least, std::size_t most, const char* what) {
  if (args.operands.size() < least || args.operands.size() > most) {
    throw UsageError{args.command + " takes " + what};
  }
}

// A count of checks and deposits: digits only, at most kLargestRegister.
std::optional<std::size_t> parseCount(const std::string& text) {
  // Five characters bound the value at 99999, so the sum below cannot overflow. Leading zeros
  // count toward the length: "00042" gives 42, but "000042" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::size_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + static_cast<std::size_t>(c - '0');
  }
  if (count > kLargestRegister) return std::nullopt;
  return count;
}

int runDisks(const Arguments& args) {
  expectOperands(args, 1, 1, "one directory");
  writeDemoDisks(args.operands[0], args.force);
  std::cout << "demo disks written to " << args.operands[0] << "\n";
  return 0;
}

int runRegister(const Arguments& args) {
  expectOperands(args, 1, 2, "a register file and at most a count");
  // Starts at the default, so count is empty only when an operand was given and parseCount refused
  // it. The check comes before prepareNewFile, so a bad COUNT leaves the target file alone.
  std::optional<std::size_t> count = kLargestRegister;
  if (args.operands.size() == 2) count = parseCount(args.operands[1]);
  if (!count) throw UsageError{"COUNT must be a whole number from 0 to " + std::to_string(kLargestRegister)};
  const fs::path file = args.operands[0];
  const tool::OutputGuard guard = demoOutputGuard(true);
  prepareNewFile(file, args.force, guard);
  writeFile(file, registerBytes(benchmarkRegister(*count)), guard);
  std::cout << *count << " checks and deposits and the end marker written to " << file.string() << "\n";
  return 0;
}

std::optional<CategoryTable> loadLabels(const Arguments& args) {
  if (args.operands.size() < 3) return std::nullopt;
  const fs::path file = args.operands[2];
  // Read outside the try, so a failure to read the file keeps its own message and only a failed
  // load is reworded below.
  const auto input = lineInputFromBytes(readFile(file));
  CategoryTable table;
  try {
    table.load(*input, CategoryTable::Field::Name);
  } catch (const LbError&) {
    throw tool::ToolFailure("\"" + file.string() + "\" holds fewer than 71 category entries");
  }
  return table;
}

// The same journal lbexport writes, for a register and category file named by host
// paths and without ACCTLST or SPCDESC: the bank account is "Account N".
int runJournal(const Arguments& args) {
  expectOperands(args, 2, 3, "a register, a journal file and at most a category file");
  // Both inputs are read and the whole journal is built in memory before the output is prepared,
  // so an input that fails to load leaves an existing output as it was.
  const std::vector<CheckRecord> records = readRegisterEntries(args.operands[0]);
  const std::optional<CategoryTable> table = loadLabels(args);
  // A null table stands for no category file. The pointer refers to the local optional, which
  // outlives this call.
  const exporting::Journal journal = exporting::journalOf(records, table ? &*table : nullptr);
  const fs::path out = args.operands[1];
  tool::OutputGuard guard = demoOutputGuard(false);
  // The guard is told of the input paths before prepareNewFile and writeFile use it, so keep these
  // calls in this order.
  guard.reads(args.operands[0], args.operands[0]);
  if (args.operands.size() == 3) guard.reads(args.operands[2], args.operands[2]);
  prepareNewFile(out, args.force, guard);
  writeFile(out, journal.text, guard);
  std::cout << journal.transactions << " transactions written to " << out.string();
  if (journal.leftOut > 0) {
    std::cout << " (" << journal.leftOut << " records without a check number or a date left out)";
  }
  std::cout << "\n";
  return 0;
}

int runCommand(const Arguments& args) {
  if (args.command == "disks") return runDisks(args);
  if (args.command == "register") return runRegister(args);
  if (args.command == "journal") return runJournal(args);
  throw UsageError{"unknown command '" + args.command + "'"};
}

}  // namespace

int main(int argc, char** argv) {
  // Stays empty unless there is exactly one argument, so "lbdemo disks --help" is refused by
  // parseArguments as an unknown option instead of showing the help.
  const std::string alone = argc == 2 ? argv[1] : "";
  if (const std::optional<int> answered =
          answerToolCommandLine("lbdemo", {}, alone == "--help", alone == "--version", kHelp, std::cout, std::cerr)) {
    return *answered;
  }
  const HostDrives drives(HostDrives::rootFromEnvironment());  // the demo writes host paths, not drives
  return tool::runToolWork("lbdemo", drives, [&] {
    try {
      return runCommand(parseArguments(argc, argv));
    } catch (const UsageError& e) {
      // The result is dereferenced unchecked: this relies on the call returning a status whenever
      // it is handed a problem text.
      return *answerToolCommandLine("lbdemo", e.problem, false, false, kHelp, std::cout, std::cerr);
    }
  });
}
