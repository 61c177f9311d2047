// A command line read one option or operand at a time: "--name=value", "--name value", "--" and "-".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lb::exporting {

class OptionArgs {
 public:
  explicit OptionArgs(const std::vector<std::string>& args) : args_(args) {}

  // Moves to the next argument; false when none is left. "--" ends the options and is
  // not itself returned: every argument after it is an operand.
  bool next();
  // An operand: after "--", "-" (standard input or output) or anything without a leading "-".
  bool isOperand() const { return operand_; }
  // The operand as given, or the option's name without an "=value" part.
  const std::string& text() const { return text_; }
  // The option's value: the part after "=", else the next argument (taken); none at the end.
  std::optional<std::string> value();

 private:
  const std::vector<std::string>& args_;
  std::size_t at_ = 0;  // the next argument to read
  bool ended_ = false;
  bool operand_ = false;
  std::string text_;
  std::optional<std::string> inlineValue_;
};

}  // namespace lb::exporting
