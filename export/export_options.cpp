// Parsing lbexport's options and its register and category file names.
#include "export/export_options.h"

#include "shared/tool/command_line.h"

namespace lb::exporting {

// Turns lbexport's arguments into an ExportOptions or one line saying why they are refused. The
// shared walkCommandLine fills `common` and `operands`, while the lambda handles the options that
// only this tool has. The operands are interpreted after the walk, once a help or version request
// is ruled out, and no drive is touched here.
const char* const kExportUsage =
    "usage: lbexport [--format ledger|qif|csv] [--drive-dir DIR] [--support-drive X]\n"
    "                [--first-year YYYY] [-o FILE] B:NAME [CATEGORY]\n"
    "\n"
    "Writes the checks and deposits of the register B:NAME.LBD (up to its end marker) as a\n"
    "plain-text accounting journal (ledger, the default), an interchange file with a bank\n"
    "section per account (qif), or comma-separated values with a row for every record (csv).\n"
    "The register is only read.\n"
    "\n"
    "  --format F         ledger, qif or csv\n"
    "  --drive-dir DIR    the directory holding the drives A to L (default: $LBDRIVES, else .)\n"
    "  --support-drive X  the drive of the category file, ACCTLST and SPCDESC\n"
    "                     (default: the first line of A:DISKDRVE)\n"
    "  --first-year YYYY  two-digit years are read as YYYY to YYYY+99 (default 1980)\n"
    "  -o, --output FILE  write FILE, whole or not at all (default: standard output)\n"
    "  CATEGORY           the category file [D:]NAME (default: the register's name on the\n"
    "                     support drive); without one, categories are exported by number\n"
    "  --help, --version\n"
    "\n"
    "Records that are not checks (account digit or check number 0) and checks without a\n"
    "readable date are written in csv only; the other forms count them on standard error.\n"
    "Exit status: 0 written, 1 failed or bad usage (nothing written).\n";

namespace {

// Takes exactly four digits, so "80" and "+198" are refused. `year` is built up digit by digit (1,
// 19, 198, 1980) and may hold a partial value after a refusal, so it counts only when the result
// is true.
bool parseYear(const std::string& text, int& year) {
  if (text.size() != 4) return false;
  year = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    year = year * 10 + (c - '0');
  }
  // The upper bound keeps the last year of the window at 9999, as 9900 + 99 = 9999.
  return year >= 1000 && year <= 9900;  // the window's years keep four digits
}

}  // namespace

ParsedOptions parseExportOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  ExportOptions& o = parsed.options;
  std::vector<std::string> operands;
  tool::ToolOptions common;
  // The lambda's result is the reason for a refusal; an empty string means the option was taken.
  const std::string error = tool::walkCommandLine(args, common, operands, [&o](tool::CommandLine& line) -> std::string {
    const std::string& arg = line.option();
    if (arg == "--format" || arg == "-f") {
      const auto v = line.value();
      // A missing value and an unknown name both end as null and share one message. The options
      // returned with that message hold a null format, so a caller must look at `error` before
      // using them.
      o.format = v ? findFormat(*v) : nullptr;
      if (!o.format) return "--format takes ledger, qif or csv";
    } else if (arg == "--first-year") {
      const auto v = line.value();
      if (!v || !parseYear(*v, o.source.firstYear)) return "--first-year takes a year from 1000 to 9900";
    } else if (arg == "-o" || arg == "--output") {
      o.output = line.value();
      // An empty name is refused, but "-" passes and is later taken as standard output.
      if (!o.output || o.output->empty()) return "-o takes a file name";
    } else {
      return tool::unknownOption(line);
    }
    return {};
  });
  if (!error.empty()) return {o, error};
  o.help = common.help;
  o.version = common.version;
  o.driveDir = common.driveDir;
  o.source.supportDrive = common.supportDrive;
  // Returns before the operands are checked, so --help needs no register name. A bad option has
  // already been refused above, even beside --help.
  if (o.help || o.version) return parsed;
  if (operands.empty() || operands.size() > 2) return {o, "name one register and at most one category file"};
  const std::optional<tool::FileOperand> registerFile = tool::parseFileOperand(operands[0], ".LBD", 8);
  if (!registerFile) {
    return {o, "\"" + operands[0] + "\" is not a register name B:NAME (a drive A to L, 1 to 8 characters)"};
  }
  o.source.registerDrive = registerFile->drive.value_or('A');
  o.source.registerName = registerFile->name;
  // With one operand the category name and drive stay unset, and the reader fills them in: B:HOUSE
  // then goes with HOUSE.CDE on the support drive.
  if (operands.size() == 2) {
    const std::optional<tool::FileOperand> category = tool::parseFileOperand(operands[1], ".CDE", 8);
    if (!category) {
      return {o, "\"" + operands[1] + "\" is not a category file name [D:]NAME (1 to 8 characters)"};
    }
    o.source.categoryName = category->name;
    // Without a drive the category file is on the support drive.
    if (category->drive) o.source.categoryDrive = *category->drive;
  }
  return parsed;
}

}  // namespace lb::exporting
