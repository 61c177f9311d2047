// Bad input lines and failures met while the input streams: the one said is the one the import would meet first reading
// it step by step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/tool/tool_failure.h"

namespace lb::importing {

// The steps of an import in the order they take the input, each over all of it before
// the next: what is wrong in an earlier step is said before anything of a later one,
// whichever line it is on. (The input's bytes, lines and rows come before them all and
// fail at once.)
enum class Stage {
  Empty,         // an input without transactions
  Columns,       // the header row and the columns named
  Rows,          // each row of a CSV input
  Transactions,  // each transaction of an interchange file or another ledger
  Account,       // the bank account found in another ledger
  Register,      // what a register record cannot hold
  Capacity,      // the number of records
};

struct LineProblem {
  int line = 0;
  std::string what;  // "amount \"12,x\" is not a number"
};

class LineProblems {
 public:
  LineProblems(std::string inputName, bool skipBad) : inputName_(std::move(inputName)), skipBad_(skipBad) {}

  // Without --skip-bad the import fails with "NAME:LINE: WHAT"; with it, the line is
  // left out and listed.
  void bad(Stage stage, int line, const std::string& what);
  // A failure that --skip-bad does not pass over.
  void fail(Stage stage, const tool::ToolFailure& failure);
  // True once the import fails at `stage` or before it: nothing more of that stage or a
  // later one needs doing.
  bool stopped(Stage stage) const { return failure_ && failure_->stage <= stage; }
  // Throws the failure of the earliest stage, if there is one and it is not after `last`.
  void raise(Stage last = Stage::Capacity) const;

  // The lines left out, stage by stage, each stage's in the order met.
  std::vector<LineProblem> leftOut() const;
  const std::string& inputName() const { return inputName_; }

 private:
  struct Failure {
    Stage stage;
    tool::ToolFailure failure;
  };
  std::string inputName_;
  bool skipBad_;
  std::optional<Failure> failure_;
  std::vector<std::pair<Stage, LineProblem>> problems_;
};

}  // namespace lb::importing
