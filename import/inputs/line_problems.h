// Bad input lines: the first one stops the import, or with --skip-bad each is left out and listed.
#pragma once

#include <string>
#include <vector>

#include "shared/tool/tool_failure.h"

namespace lb::importing {

struct LineProblem {
  int line = 0;
  std::string what;  // "amount \"12,x\" is not a number"
};

class LineProblems {
 public:
  LineProblems(std::string inputName, bool skipBad) : inputName_(std::move(inputName)), skipBad_(skipBad) {}

  // Without --skip-bad: a ToolFailure "NAME:LINE: WHAT". With it: kept for the list.
  void bad(int line, const std::string& what) {
    if (!skipBad_) throw tool::lineFailure(inputName_, line, what);
    problems_.push_back({line, what});
  }
  const std::vector<LineProblem>& leftOut() const { return problems_; }
  const std::string& inputName() const { return inputName_; }

 private:
  std::string inputName_;
  bool skipBad_;
  std::vector<LineProblem> problems_;
};

}  // namespace lb::importing
