// The --help and --version texts, shared parts written once, and the command-line answer.
#include "shared/console/program_info.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "platform/error_meanings.h"

#ifndef LB_VERSION
// Used when the build defines no LB_VERSION. A build that does must give a quoted string, since
// suiteVersion returns it as a string_view; a literal lives as long as the program, so that view
// stays valid.
#define LB_VERSION "0"
#endif

namespace lb {
namespace {

constexpr std::size_t kWidth = 79;

// `text` wrapped at word boundaries into lines of at most kWidth columns, the first
// line behind `first` and the others behind `indent`.
void wrap(std::ostream& out, std::string_view first, std::string_view indent, std::string_view text) {
  // The line starts out holding only its prefix. lineHasWord keeps the prefix apart from real
  // words, so no extra blank is put between the prefix and the first word.
  std::string line(first);
  bool lineHasWord = false;
  std::size_t at = 0;
  while (at < text.size()) {
    // Runs of blanks count as one gap, and blanks at the end of the text add nothing. Only the
    // blank separates words, so a line break inside the text would be kept as part of a word.
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the blank before the word: behind 70 characters a word of 8 makes 79 and fits, a
    // word of 9 goes to the next line. A word too long for any line is still placed behind the
    // prefix, because a line without a word is never broken.
    if (lineHasWord && line.size() + 1 + word.size() > kWidth) {
      out << line << '\n';
      line = indent;
      lineHasWord = false;
    }
    if (lineHasWord) line += ' ';
    line += word;
    lineHasWord = true;
    at = end;
  }
  // Writes the last line, which the loop leaves pending; an empty text still gives one line with
  // the prefix.
  out << line << '\n';
}

// "  FILE      what is done with it", the file column 24 wide (a longer name stands
// on its own line); "  none" when the program has no such file.
void fileLines(std::ostream& out, std::string_view heading, std::span<const FileUse> shared,
               std::span<const FileUse> own) {
  out << '\n' << heading << '\n';
  if (shared.empty() && own.empty()) out << "  none\n";
  const std::string indent(26, ' ');
  // The entries are copied but their text is not: each FileUse holds views, so the description's
  // strings must outlive this call.
  std::vector<FileUse> files(shared.begin(), shared.end());
  files.insert(files.end(), own.begin(), own.end());
  for (const FileUse& f : files) {
    std::string first = "  " + std::string(f.file);
    // At least one blank must remain before column 27. A name of 23 characters makes 2 + 23 + 1 =
    // 26 and shares the line; one of 24 makes 27 and stands alone, with its use starting on the
    // next line.
    if (first.size() + 1 > indent.size()) {
      out << first << '\n';
      first = indent;
    } else {
      first.resize(indent.size(), ' ');
    }
    wrap(out, first, indent, f.use);
  }
}

void drivesSection(std::ostream& out) {
  out << "\nDrives:\n";
  // The pieces of the literal are joined as they stand, so each piece but the last must end in a
  // blank or two words run together. This holds for the other sections too.
  wrap(out, "  ", "  ",
       "The programs know the drives A to L. Drive X is the directory X under the "
       "directory that LBDRIVES names (unset: the current directory). Drive A is the "
       "program disk: DISKDRVE, the jump file JMP and the sort request $$$$$$$$.PRM. The "
       "first line of A:DISKDRVE is the letter of the support drive, which holds the "
       "category files (.CDE), FILEDATE, ACCTLST and SPCDESC. A drive whose directory is "
       "missing is a disk that is not ready (error 71). Existing files are found whatever "
       "the case of their names; new files get upper-case names. A register (.LBD) is "
       "never written.");
}

void environmentSection(std::ostream& out) {
  out << "\nEnvironment:\n";
  // 13 is the width of each label below with its blanks, such as 2 + 8 + 3 for LBDRIVES, so
  // wrapped lines align with the first. A longer variable name needs all of them widened.
  const std::string indent(13, ' ');
  wrap(out, "  LBDRIVES   ", indent,
       "the directory holding the drive directories A to L (unset or empty: the "
       "current directory); it must exist and hold drive A");
  wrap(out, "  LBPRINTER  ", indent,
       "the printer: a value starting with \"|\" is a command (run by /bin/sh) that "
       "receives the printer's bytes on its standard input, any other value a file or "
       "device that is appended to (unset: \"|lp\")");
  wrap(out, "  LBSCREEN   ", indent,
       "a file to which the whole screen (25 lines in UTF-8, then a line holding only a "
       "form feed) is appended each time the program waits for a key, and once when it "
       "ends");
}

void keyboardSection(std::ostream& out) {
  out << "\nKeyboard and screen:\n";
  wrap(out, "  ", "  ",
       "With standard input on a terminal the program takes the whole terminal, which "
       "must be at least 80 columns by 25 lines (a smaller one shows a notice until it is "
       "made larger), and restores it on every exit; when only standard output is "
       "redirected, the screen is drawn on the controlling terminal. With standard input "
       "not a terminal, keys are read from it byte by byte (CR, LF or CR LF is one Enter) "
       "and no screen is drawn; when the input ends while the program waits for a key, it "
       "ends with exit status 2.");
}

// The table of error numbers, as the error report shows them and says them.
void errorSection(std::ostream& out) {
  out << "\nError numbers:\n";
  wrap(out, "  ", "  ",
       "The error report shows the error's number and the step that failed; the same is said "
       "on standard error in plain words, naming the file, drive directory, printer command "
       "or program (in a terminal, once the program has given the terminal back).");
  const std::string indent(6, ' ');
  // Listed from the table itself, so an entry added to kErrorMeanings appears in the help without
  // a change here.
  for (const ErrorMeaning& e : kErrorMeanings) {
    std::string first = "  " + std::to_string(number(e.number));
    first.resize(indent.size(), ' ');
    wrap(out, first, indent, std::string(e.name) + ": " + std::string(e.meaning));
  }
}

void exitSection(std::ostream& out, const ProgramDescription& program) {
  out << "\nExit status:\n";
  // A program's own statuses replace the usual list entirely; they are not added to it.
  if (!program.exitStatuses.empty()) {
    for (const ExitStatusUse& e : program.exitStatuses) {
      // The indent of 5 fits a status of one digit: two blanks, the digit, two blanks.
      wrap(out, "  " + std::to_string(e.status) + "  ", "     ", e.meaning);
    }
    return;
  }
  wrap(out, "  0  ", "     ", "normal end (X at a menu, the installer done, or another program started)");
  wrap(out, "  1  ", "     ",
       "ended by a failure, said as one line on standard error: a usage error (an unknown "
       "option or an argument), drives that are not there, an error that ended the "
       "program, and in the report programs the drive-file message, a sort-loader message "
       "or no installer");
  wrap(out, "  2  ", "     ", "keyboard input ended (scripted use)");
  wrap(out, "  128+N  ", "     ", "ended by signal N (130 for Ctrl+C, 143 for SIGTERM)");
}

// "NAME (checkbook reports) VERSION", the --version line of a program or a tool.
std::string versionLine(std::string_view name) {
  return std::string(name) + " (checkbook reports) " + std::string(suiteVersion()) + "\n";
}

// The answer to --help or --version on `out`: status 0, or 1 with a line on `err` when
// it cannot be written (a full disk, a closed pipe).
int writeAnswer(std::string_view name, std::string_view answer, std::ostream& out, std::ostream& err) {
  // The flush comes before the test because buffered output can fail only when it is really
  // written; without it a full disk could still give status 0.
  out << answer << std::flush;
  if (out) return 0;
  err << name << ": cannot write to standard output\n";
  return 1;
}

// A usage error: one line on `err` that points to --help, status 1, in every program and tool.
int refuseUsage(std::string_view name, std::string_view refusal, std::ostream& err) {
  err << name << ": " << refusal << " (try " << name << " --help)\n";
  return 1;
}

}  // namespace

std::string_view suiteVersion() { return LB_VERSION; }

std::string helpText(const ProgramDescription& program) {
  std::ostringstream out;
  out << "Usage: " << program.name << " [--help | --version]\n\n";
  // The period is added here, so a purpose must be written without one.
  wrap(out, std::string(program.name) + ": ", "  ", std::string(program.purpose) + ".");
  if (!program.details.empty()) {
    out << '\n';
    wrap(out, "", "", program.details);
  }
  fileLines(out, "Files read:", program.sharedReads, program.reads);
  fileLines(out, "Files written:", program.sharedWrites, program.writes);
  if (!program.starts.empty()) {
    out << "\nPrograms started (from the directory of " << program.name << "):\n";
    wrap(out, "  ", "  ", program.starts);
  }
  drivesSection(out);
  environmentSection(out);
  // The error table goes with the dialogue as well as the keyboard section. A program without a
  // dialogue should supply exitStatuses, or exitSection prints the usual list.
  if (program.dialogue) {
    keyboardSection(out);
    errorSection(out);
  }
  exitSection(out, program);
  out << "\nSee checkbook-reports(1) and checkbook-files(5).\n";
  return out.str();
}

std::string versionText(const ProgramDescription& program) { return versionLine(program.name); }

std::string unknownOptionWords(std::string_view option) { return "unknown option '" + std::string(option) + "'"; }

std::optional<int> answerToolCommandLine(std::string_view name, const std::string& refusal, bool help, bool version,
                                         std::string_view usage, std::ostream& out, std::ostream& err) {
  // A refusal is answered first, so a bad option beside --help still ends with status 1.
  if (!refusal.empty()) return refuseUsage(name, refusal, err);
  if (!help && !version) return std::nullopt;
  // With both flags set, help wins.
  return writeAnswer(name, help ? std::string(usage) : versionLine(name), out, err);
}

std::optional<int> answerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err) {
  // Also covers an argc of 0, so argv[1] is read only when it exists.
  if (argc <= 1) return std::nullopt;
  const std::string_view argument = argv[1];
  // Accepted only as the sole argument: "--help --version" passes this test by, finds no unknown
  // option in the loop and gets the general refusal at the end.
  if (argc == 2 && (argument == "--help" || argument == "--version")) {
    return writeAnswer(program.name, argument == "--help" ? helpText(program) : versionText(program), out, err);
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // The first unknown option is named even behind a plain argument: "x --bogus" reports --bogus,
    // while "x" alone gets the general refusal. The test for an empty argument must come before
    // its first character is read.
    if (!option.empty() && option[0] == '-' && option != "--help" && option != "--version") {
      return refuseUsage(program.name, unknownOptionWords(option), err);
    }
  }
  return refuseUsage(program.name, "takes no arguments but --help or --version", err);
}

}  // namespace lb
