// The command-line walk shared by the tools.
#include "shared/tool/command_line.h"

#include "platform/drives.h"
#include "platform/error.h"
#include "shared/console/console.h"
#include "shared/console/program_info.h"

namespace lb::tool {

// Turns a tool's arguments into options and operands in one forward pass. walkCommandLine drives
// it: next() steps to an argument and classifies it, operands are collected, the shared options
// are tried before the caller's callback, and the first non-empty refusal ends the walk. value()
// moves the same position that next() steps from, so an option's value has to be taken before the
// following next(), which would otherwise read it as an argument of its own. The other functions
// word refusals and check the names given.
bool CommandLine::next() {
  for (;;) {
    // at_ already points at the first argument before the first call, so that call must not step.
    if (started_) ++at_;
    started_ = true;
    if (at_ >= args_.size()) return false;
    const std::string& arg = args_[at_];
    inlineValue_.reset();
    option_.clear();
    // Once "--" has been passed, even "--help" is an operand.
    operand_ = optionsEnded_ || arg == "-" || !arg.starts_with("-");
    if (operand_) return true;
    if (arg == "--") {
      optionsEnded_ = true;
      continue;
    }
    option_ = arg;
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      inlineValue_ = arg.substr(arg.find('=') + 1);
      option_.resize(arg.find('='));
    }
    return true;
  }
}

std::optional<std::string> CommandLine::value() {
  // An inline value leaves the position alone. "--drive-dir=" gives an empty string, not none, so
  // callers test for both.
  if (inlineValue_) return inlineValue_;
  // The next argument is taken whatever it looks like: in "--drive-dir --help" the directory is
  // "--help".
  if (at_ + 1 < args_.size()) return args_[++at_];
  return std::nullopt;
}

namespace {

// Takes the option `line` stands on when it is one of ToolOptions' (true), with the
// reason in `error` when its value is refused; false for any other option.
bool takeToolOption(CommandLine& line, ToolOptions& options, std::string& error) {
  const std::string& option = line.option();
  if (option == "--help" || option == "-h") {
    options.help = true;
  } else if (option == "--version") {
    options.version = true;
  } else if (option == "--drive-dir") {
    options.driveDir = line.value();
    if (!options.driveDir || options.driveDir->empty()) error = "--drive-dir takes a directory";
  } else if (option == "--support-drive") {
    const std::optional<std::string> v = line.value();
    std::string drive = v ? foldUpper(*v) : "";
    // "x:" is folded to "X:" and cut to "X". A missing value stays empty and fails the size test
    // before drive[0] is read.
    if (drive.size() == 2 && drive[1] == ':') drive.resize(1);
    if (drive.size() != 1 || drive[0] < 'A' || drive[0] > 'L') {
      error = "--support-drive takes a drive A to L";
    } else {
      options.supportDrive = drive[0];
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path toolTreeRoot(const std::optional<std::string>& driveDir) {
  return driveDir ? std::filesystem::absolute(*driveDir) : HostDrives::rootFromEnvironment();
}

std::string walkCommandLine(const std::vector<std::string>& args, ToolOptions& tool, std::vector<std::string>& operands,
                            const std::function<std::string(CommandLine& line)>& option) {
  CommandLine line(args);
  while (line.next()) {
    std::string error;
    if (line.isOperand()) {
      operands.push_back(line.argument());
    } else if (!takeToolOption(line, tool, error)) {
      error = option(line);
    }
    if (!error.empty()) return error;
  }
  return {};
}

std::string unknownOption(const CommandLine& line) { return unknownOptionWords(line.option()); }

std::string nameList(const std::vector<std::string_view>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined by " or ", so two names give "a or b" and one stands alone.
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

std::string takeFileName(CommandLine& line, std::optional<std::string>& out) {
  std::optional<std::string> name = line.value();
  if (!name || name->empty()) return line.option() + " takes a file name";
  out = std::move(name);
  return {};
}

std::optional<FileOperand> parseFileOperand(std::string_view text, std::string_view extension, std::size_t longest) {
  FileOperand operand;
  if (text.size() >= 2 && text[1] == ':') {
    const char letter = foldUpper(text.substr(0, 1)).front();
    if (letter < 'A' || letter > 'L') return std::nullopt;
    operand.drive = letter;
    text.remove_prefix(2);
  }
  operand.name = foldUpper(text);
  // Strictly longer: a text that is nothing but the extension is not cut, and its period then gets
  // it refused.
  if (operand.name.size() > extension.size() && operand.name.ends_with(extension)) {
    text.remove_suffix(extension.size());
    operand.name.resize(operand.name.size() - extension.size());
  }
  // The length as typed, before folding takes a blank out of two.
  if (operand.name.empty() || text.size() > longest || operand.name.find('.') != std::string::npos) {
    return std::nullopt;
  }
  try {
    // checkFileName reports a bad name by throwing; here that becomes the same empty result as the
    // other refusals.
    checkFileName(operand.name);
  } catch (const LbError&) {
    return std::nullopt;
  }
  return operand;
}

}  // namespace lb::tool
