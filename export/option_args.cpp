// Reading a command line option by option.
#include "export/option_args.h"

namespace lb::exporting {

// Steps through the arguments with one position that next() and value() share. After "-o out",
// value() takes "out" and next() goes on behind it; if value() is not called, "out" comes back as
// an operand.
bool OptionArgs::next() {
  while (at_ < args_.size()) {
    const std::string& arg = args_[at_++];
    inlineValue_.reset();
    operand_ = ended_ || arg == "-" || !arg.starts_with("-");
    text_ = arg;
    if (operand_) return true;
    if (arg == "--") {
      ended_ = true;
      continue;
    }
    // Only long options are split at "=", and "--name=" gives a value that is empty yet present.
    if (const std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      inlineValue_ = arg.substr(equals + 1);
      text_.resize(equals);
    }
    return true;
  }
  return false;
}

std::optional<std::string> OptionArgs::value() {
  if (inlineValue_) return inlineValue_;
  if (at_ < args_.size()) return args_[at_++];
  return std::nullopt;
}

}  // namespace lb::exporting
