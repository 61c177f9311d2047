// Walking a tool's command line: options, their values, operands and "--".
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lb::tool {

// Each argument in turn, as the tools read them: "-" and any argument not starting with
// "-" is an operand, and so is everything after "--"; "--name=value" is the option
// "--name" with its value given inline; any other value is the argument after the option.
//
//   CommandLine line(args);
//   while (line.next()) {
//     if (line.isOperand()) operands.push_back(line.argument());
//     else if (line.option() == "--drive-dir") dir = line.value();
//   }
class CommandLine {
 public:
  explicit CommandLine(const std::vector<std::string>& args) : args_(args) {}

  // Moves to the next argument ("--" itself is passed over); false after the last.
  bool next();
  bool isOperand() const { return operand_; }
  // The argument as given.
  const std::string& argument() const { return args_[at_]; }
  // The option's name, without an inline value.
  const std::string& option() const { return option_; }
  // The option's value: the inline one, or the next argument (which is then taken);
  // none when the option is the last argument.
  std::optional<std::string> value();

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
  bool started_ = false;
  bool optionsEnded_ = false;
  bool operand_ = false;
  std::string option_;
  std::optional<std::string> inlineValue_;
};

// The refusal of an option that nobody takes, in the words of every program and tool.
std::string unknownOption(const CommandLine& line);

// An option's value of a fixed set, by name.
template <class T>
struct NamedValue {
  std::string_view name;
  T value;
};

// The list "a, b or c" of the names, for a refusal.
std::string nameList(const std::vector<std::string_view>& names);

// Takes the option's value into `out` when it is one of `values`; else the refusal
// "--scale takes linear or steps".
template <class T, std::size_t N>
std::string takeNamedValue(CommandLine& line, const NamedValue<T> (&values)[N], T& out) {
  const std::optional<std::string> given = line.value();
  std::vector<std::string_view> names;
  for (const NamedValue<T>& v : values) {
    if (given && *given == v.name) {
      out = v.value;
      return {};
    }
    names.push_back(v.name);
  }
  return line.option() + " takes " + nameList(names);
}

// Takes the option's value, a file name, into `out`; else the refusal "--svg takes a file name".
std::string takeFileName(CommandLine& line, std::optional<std::string>& out);

// A file named on a tool's command line as the suite names files: "[D:]NAME[.EXT]".
struct FileOperand {
  std::optional<char> drive;  // none when the name has no drive part
  std::string name;           // in upper case, without the extension
};

// The name is folded as the programs fold a typed name (foldUpper), and `extension`
// (".LBD", with its dot) is dropped where it ends with it, in any case; what is left must
// be 1 to `longest` characters as typed, without a period, and a name that a drive
// takes (checkFileName). Nothing when the text is not such a name (a drive other
// than A to L, say).
std::optional<FileOperand> parseFileOperand(std::string_view text, std::string_view extension, std::size_t longest);

// The options that the tools on the drives share.
struct ToolOptions {
  bool help = false;                    // --help, -h
  bool version = false;                 // --version
  std::optional<std::string> driveDir;  // --drive-dir DIR: the directory holding the drives
  std::optional<char> supportDrive;     // --support-drive X: a drive A to L ("x" and "X:" too)
};

// The drive tree a tool works on: --drive-dir's directory (made absolute), else
// LBDRIVES, else the current directory.
std::filesystem::path toolTreeRoot(const std::optional<std::string>& driveDir);

// Walks the whole command line: ToolOptions' options go to `tool`, operands to
// `operands`, and every other option to `option`, which takes its value from the line
// and returns why it refuses it (unknownOption for one it does not know) or nothing.
// Returns the first refusal, or nothing when the line is good.
std::string walkCommandLine(const std::vector<std::string>& args, ToolOptions& tool, std::vector<std::string>& operands,
                            const std::function<std::string(CommandLine& line)>& option);

}  // namespace lb::tool
