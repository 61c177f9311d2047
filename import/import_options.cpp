// Parsing lbimport's options, its register name and its column options.
#include "import/import_options.h"

#include <map>

#include "import/inputs/date_text.h"
#include "shared/tool/command_line.h"

namespace lb::importing {

// Turns the command line into ImportOptions, or into one line that says why it is refused.
// parseImportOptions walks the arguments and hands each option to takeOption, which fills the
// options and the bank layout held in an OptionWalk. Checks that depend on several options wait
// until the walk is over, so the order of the arguments does not matter to them: settleLayout
// fixes the format and columns, then settleTargets the tree, register and input. The helpers that
// take or settle options return their refusal as text, and an empty string means accepted.
const char* const kImportUsage =
    "usage: lbimport [--format lbexport|csv|ofx|qif|hledger|ledger] [--drive-dir DIR | --new-tree DIR]\n"
    "                [--support-drive X] [--account NAME] [--encoding E] [--skip-bad]\n"
    "                [--append [--no-history]] [--rules FILE] [--dry-run] [CSV options]\n"
    "                B:NAME [INPUT]\n"
    "\n"
    "Makes the register B:NAME.LBD from INPUT (default: standard input), with its category file\n"
    "NAME.CDE (the first 7 characters of NAME), the accounts in ACCTLST, memos in SPCDESC and\n"
    "the register's period in FILEDATE, so that every report runs on it at once. An existing\n"
    "register is never replaced but by --append; the support files keep every record they\n"
    "have. Every file is written whole or not at all, the register last: until it is in\n"
    "place, no report sees the import.\n"
    "\n"
    "  --format F          lbexport (the CSV of lbexport --format csv), csv (a bank's CSV), ofx\n"
    "                      (OFX 1 or 2, QFX), qif, hledger (hledger print -O csv), ledger (ledger\n"
    "                      csv); default: found from the input (lbexport's CSV by its header, OFX\n"
    "                      by its own, else a bank's CSV)\n"
    "  --drive-dir DIR     the directory holding the drives A to L (default: $LBDRIVES, else .)\n"
    "  --new-tree DIR      make DIR with drives A (DISKDRVE, JMP), B (the data) and C (reports)\n"
    "  --support-drive X   the drive of the category file and support files\n"
    "                      (default: the first line of A:DISKDRVE)\n"
    "  --account NAME      hledger, ledger: the bank account to import (required); ofx: the\n"
    "                      account (ACCTID) to import, needed when the file holds several, else\n"
    "                      its name (default the ACCTID); csv, qif: the account's name when the\n"
    "                      input names none (default Checking)\n"
    "  --encoding E        the input's character set: cp1252, latin1 or cp437, turned into\n"
    "                      UTF-8 (default: UTF-8, with or without a byte-order mark)\n"
    "  --skip-bad          import the other lines when a line cannot be read, and list them\n"
    "  --append            add to the register B:NAME the transactions it does not hold yet;\n"
    "                      the register as it was is kept as B:NAME.BAK\n"
    "  --no-history        --append: no category from the payee's records in the register\n"
    "  --rules FILE        categories for transactions without one: PATTERN ; CATEGORY\n"
    "                      [; GROUP [; PAYEE]] a line, the first rule that matches wins\n"
    "  --dry-run           print what would be written, a line a transaction; write nothing\n"
    "CSV options (a column by its header name or its position from 1; a bank's CSV has each\n"
    "found from its header and its first rows, and says what it found):\n"
    "  --date COL --payee COL --amount COL --debit COL --credit COL --check COL\n"
    "  --category COL --group COL --memo COL --balance COL --account-column COL\n"
    "  --date-format FMT   with %m %d %Y %y (csv: found); qif: instead of month first\n"
    "  --decimal-comma     amounts written 1.234,56\n"
    "  --decimal-point     amounts written 1,234.56\n"
    "  --separator C       the field separator: a character, or \"tab\" (default: found)\n"
    "  --withdrawal SIGN   negative (default) or positive: the sign of money taken out\n"
    "  --no-header         the first row is a transaction; columns go by position\n"
    "  --help, --version\n"
    "\n"
    "Exit status: 0 imported, 1 failed or bad usage (nothing written), 6 failed with part of\n"
    "the import in place (the line says what; the same command run again completes it).\n";

namespace {

// The match is exact, case included. InputFormat::Found has no name here, so it cannot be asked
// for, and an unknown name gives nullopt for the caller to word the refusal.
std::optional<InputFormat> formatNamed(const std::string& name) {
  static const std::map<std::string, InputFormat> kFormats = {{"lbexport", InputFormat::ExportCsv},
                                                              {"csv", InputFormat::BankCsv},
                                                              {"ofx", InputFormat::Ofx},
                                                              {"qif", InputFormat::Qif},
                                                              {"hledger", InputFormat::Hledger},
                                                              {"ledger", InputFormat::Ledger}};
  const auto found = kFormats.find(name);
  if (found == kFormats.end()) return std::nullopt;
  return found->second;
}

// What an option that takes a value takes, as its refusal says when the value is missing;
// null for an option without one (or one lbimport does not know).
const char* valueTaken(const std::string& option, bool isColumn) {
  // Must agree with the options that takeOption reads a value for: one left out here would reach
  // it with an empty value, and its argument would not be consumed. Flags such as --skip-bad are
  // left out on purpose, and -f needs an entry beside --format.
  static const std::map<std::string, const char*> kTaken = {{"--format", "lbexport, csv, ofx, qif, hledger or ledger"},
                                                            {"-f", "lbexport, csv, ofx, qif, hledger or ledger"},
                                                            {"--new-tree", "a directory"},
                                                            {"--account", "an account name"},
                                                            {"--rules", "a rules file"},
                                                            {"--encoding", "cp1252, latin1 or cp437"},
                                                            {"--date-format", "a format such as %m/%d/%Y"},
                                                            {"--separator", "one character"},
                                                            {"--withdrawal", "negative or positive"}};
  if (isColumn) return "a column name or position";
  const auto found = kTaken.find(option);
  return found == kTaken.end() ? nullptr : found->second;
}

// The options as the walk meets them: the bank's layout they build and what was given.
struct OptionWalk {
  // The map holds addresses inside this object's own bank, so an OptionWalk must not be copied:
  // the copy's columns would still write to the first one's layout.
  explicit OptionWalk(ImportOptions& options)
      : o(options), columns{{"--date", &bank.date},         {"--payee", &bank.payee},
                            {"--amount", &bank.amount},     {"--debit", &bank.debit},
                            {"--credit", &bank.credit},     {"--check", &bank.checkNumber},
                            {"--category", &bank.category}, {"--group", &bank.group},
                            {"--memo", &bank.memo},         {"--account-column", &bank.accountName},
                            {"--balance", &bank.balance}} {}
  ImportOptions& o;
  // Starts from the usual bank layout, and each option overwrites only its own field.
  CsvLayout bank = bankCsvLayout();
  // The map is const but the ColumnRefs it points to are not: takeOption and settleLayout change
  // bank through it. "--amount 3" sets bank.amount to spec "3" and marks it given.
  const std::map<std::string, ColumnRef*> columns;
  // columnsGiven covers the other CSV layout options as well as the columns. noHistory remembers
  // that the option was typed, for the check against --append after the walk.
  bool formatGiven = false, columnsGiven = false, noHistory = false;
  std::optional<std::string> dateFormat;
};

std::string takeFormat(OptionWalk& w, const std::string& value) {
  const std::optional<InputFormat> format = formatNamed(value);
  if (!format) return "--format takes lbexport, csv, ofx, qif, hledger or ledger";
  w.o.format = *format;
  // Lets settleLayout tell a chosen format from the default: only the default gives way to a
  // bank's CSV when column options are present.
  w.formatGiven = true;
  return {};
}

std::string takeSeparator(CsvLayout& bank, const std::string& value) {
  if (value == "tab") {
    // A tab is asked for by word. The other branch counts bytes, so a character of several UTF-8
    // bytes is refused like any longer text.
    bank.dialect.separator = '\t';
  } else if (value.size() == 1 && value != "\"") {
    bank.dialect.separator = value[0];
  } else {
    return "--separator takes one character (not a quote) or \"tab\"";
  }
  return {};
}

// An option of the bank's CSV layout but its columns: the refusal, or nothing.
std::string takeLayoutOption(OptionWalk& w, const tool::CommandLine& line, const std::string& value) {
  const std::string& arg = line.option();
  // Any option that gets this far counts as a CSV option, so "--separator ;" alone is enough to
  // make settleLayout choose a bank's CSV. An unknown option sets the flag too, but it ends in a
  // refusal.
  w.columnsGiven = true;
  if (arg == "--decimal-comma" || arg == "--decimal-point") {
    // The two options write one field, so the later one on the command line wins. byHand is set
    // for either, which keeps an explicit --decimal-point distinct from no choice at all.
    w.bank.decimalComma = arg == "--decimal-comma";
    w.o.byHand.decimalMark = true;
  } else if (arg == "--separator") {
    w.o.byHand.separator = true;
    return takeSeparator(w.bank, value);
  } else if (arg == "--withdrawal") {
    if (value != "negative" && value != "positive") return "--withdrawal takes negative or positive";
    w.bank.withdrawalNegative = value == "negative";
  } else if (arg == "--no-header") {
    w.bank.header = false;
    w.o.byHand.header = true;
  } else {
    // The end of the whole chain: takeOption passes on whatever it does not know, so unknown
    // options are refused here.
    return tool::unknownOption(line);
  }
  return {};
}

// One of lbimport's own options with its value (empty for one that takes none): the
// refusal, or nothing.
std::string takeOption(OptionWalk& w, const tool::CommandLine& line, const std::string& value) {
  const std::string& arg = line.option();
  if (arg == "--format" || arg == "-f") return takeFormat(w, value);
  if (arg == "--new-tree") {
    w.o.newTree = value;
  } else if (arg == "--account") {
    w.o.account = value;
  } else if (arg == "--skip-bad") {
    w.o.skipBad = true;
  } else if (arg == "--append") {
    w.o.append = true;
  } else if (arg == "--dry-run") {
    w.o.dryRun = true;
  } else if (arg == "--no-history") {
    w.o.history = false;
    // Not refused here when --append is absent, because --append may still follow;
    // parseImportOptions checks once the walk is done.
    w.noHistory = true;
  } else if (arg == "--rules") {
    w.o.rules = value;
  } else if (arg == "--encoding") {
    const std::optional<TextEncoding> encoding = encodingNamed(value);
    if (!encoding) return "--encoding takes cp1252, latin1 or cp437";
    w.o.encoding = encoding;
  } else if (const auto column = w.columns.find(arg); column != w.columns.end()) {
    *column->second = {.spec = value, .given = true};
    // The given mark set with the column is what saves it from being cleared under --no-header.
    w.columnsGiven = true;
  } else if (arg == "--date-format") {
    // Kept apart from the bank layout because a date format does not imply CSV: it may be meant
    // for QIF, and settleLayout decides.
    w.dateFormat = value;
    if (!isDateFormat(value)) return "--date-format takes %m, %d and %Y or %y once each, such as %d.%m.%Y";
  } else {
    // What is left is either a CSV layout option or unknown, and takeLayoutOption tells them
    // apart.
    return takeLayoutOption(w, line, value);
  }
  return {};
}

// The form of the input and how its columns read, once every option is known.
std::string settleLayout(OptionWalk& w) {
  ImportOptions& o = w.o;
  // Must come before the next check. "--date 1" without --format becomes a bank's CSV and passes,
  // while "--format qif --date 1" keeps its format and is refused.
  if (!w.formatGiven && w.columnsGiven) o.format = InputFormat::BankCsv;
  if (w.columnsGiven && o.format != InputFormat::BankCsv) return "the column options are for --format csv";
  // Found is let through because the input has not been looked at yet and may turn out to be one
  // of the two.
  if (w.dateFormat && o.format != InputFormat::BankCsv && o.format != InputFormat::Qif &&
      o.format != InputFormat::Found) {
    return "--date-format is for --format csv and qif";
  }
  if (w.dateFormat) {
    // Stored for both readers, since with Found it is not yet known which of them will need it.
    w.bank.dateFormat = *w.dateFormat;
    o.qifDateFormat = *w.dateFormat;
    o.byHand.dateFormat = true;
  }
  // Only an OFX format that was asked for is refused here; with Found the form of the input is
  // still open.
  if (o.encoding && o.format == InputFormat::Ofx)
    return "--encoding is not for --format ofx, whose header names its own";
  if (!w.bank.header) {
    // Without a header only positions name columns: the usual names are dropped.
    for (auto& [name, ref] : w.columns) {
      // Clears the default header names but keeps what the user gave. With "--no-header --date 1
      // --amount 3" only those two columns survive.
      if (!ref->given) *ref = {};
    }
    const CsvLayout& b = w.bank;
    // Looks at the columns after the clearing above, so a default name cannot satisfy it. A date
    // and any one of the three amount columns are enough: "--date 1 --debit 4" passes.
    if (b.date.spec.empty() || (b.amount.spec.empty() && b.debit.spec.empty() && b.credit.spec.empty())) {
      return "--no-header needs --date and --amount (or --debit and --credit) by position";
    }
  }
  // The input found to be lbexport's CSV takes its own layout in the run.
  o.layout = o.format == InputFormat::BankCsv || o.format == InputFormat::Found ? w.bank : exportCsvLayout();
  return {};
}

// The account, the tree and the operands: the register to make and the input.
std::string settleTargets(ImportOptions& o, const std::vector<std::string>& operands) {
  if ((o.format == InputFormat::Hledger || o.format == InputFormat::Ledger) && !o.account) {
    return "--format " + std::string(o.format == InputFormat::Hledger ? "hledger" : "ledger") +
           " needs --account NAME, the bank account to import";
  }
  // Relies on parseImportOptions having copied driveDir and supportDrive from the common options
  // first.
  if (o.driveDir && o.newTree) return "--drive-dir and --new-tree name the tree twice";
  if (o.append && o.newTree) return "--append adds to a register on the drives; --new-tree makes a new tree";
  // NewTree writes a DISKDRVE that names drive B, so another letter would contradict the tree;
  // naming B outright is allowed.
  if (o.newTree && o.supportDrive && *o.supportDrive != 'B') return "a new tree has its support files on drive B";
  if (operands.empty() || operands.size() > 2) return "name the register B:NAME and at most one input file";
  const std::optional<tool::FileOperand> registerFile = tool::parseFileOperand(operands[0], ".LBD", 8);
  if (!registerFile) {
    return "\"" + operands[0] + "\" is not a register name B:NAME (a drive A to L, 1 to 8 characters, no period)";
  }
  // 0 marks an operand that parsed without a drive letter.
  o.registerDrive = registerFile->drive.value_or(0);
  o.registerName = registerFile->name;
  // With a single operand o.input keeps its default, which the usage text gives as standard input.
  if (operands.size() == 2) o.input = operands[1];
  return {};
}

}  // namespace

// An empty error in the result means success. After a refusal the options may be only partly
// filled: one met during the walk returns before the common options are even copied.
ParsedImportOptions parseImportOptions(const std::vector<std::string>& args) {
  ParsedImportOptions parsed;
  ImportOptions& o = parsed.options;
  // w holds a reference to parsed.options, so the helpers write straight into the result.
  OptionWalk w(o);
  std::vector<std::string> operands;
  tool::ToolOptions common;
  parsed.error = tool::walkCommandLine(args, common, operands, [&](tool::CommandLine& line) -> std::string {
    std::string value;
    // A value is read only for options that valueTaken knows. An empty one is refused like a
    // missing one: --account with "" gives "--account takes an account name".
    if (const char* what = valueTaken(line.option(), w.columns.contains(line.option()))) {
      const std::optional<std::string> v = line.value();
      if (!v || v->empty()) return line.option() + " takes " + what;
      value = *v;
    }
    return takeOption(w, line, value);
  });
  if (!parsed.error.empty()) return parsed;
  o.help = common.help;
  o.version = common.version;
  o.driveDir = common.driveDir;
  o.supportDrive = common.supportDrive;
  // Leaves before the checks that need operands, so --help works without a register name.
  if (o.help || o.version) return parsed;
  if (w.noHistory && !o.append) {
    parsed.error = "--no-history is for --append";
    return parsed;
  }
  parsed.error = settleLayout(w);
  // The first refusal is the one reported: the targets are looked at only when the layout was
  // accepted.
  if (parsed.error.empty()) parsed.error = settleTargets(o, operands);
  return parsed;
}

}  // namespace lb::importing
