// Bad lines kept by stage, and the earliest stage's failure.
#include "import/inputs/line_problems.h"

#include <algorithm>

namespace lb::importing {

// Lists bad lines when they may be skipped and otherwise makes them failures, of which one is held
// until raise() throws it. Reading can so go on in input order while the error said is chosen by
// stage.
void LineProblems::bad(Stage stage, int line, const std::string& what) {
  if (!skipBad_) return fail(stage, tool::lineFailure(inputName_, line, what));
  problems_.push_back({stage, {line, what}});
}

void LineProblems::fail(Stage stage, const tool::ToolFailure& failure) {
  // Between failures of one stage, the first met stays.
  if (!failure_ || stage < failure_->stage) failure_.emplace(Failure{stage, failure});
}

void LineProblems::raise(Stage last) const {
  if (failure_ && failure_->stage <= last) throw failure_->failure;
}

std::vector<LineProblem> LineProblems::leftOut() const {
  std::vector<std::pair<Stage, LineProblem>> byStage = problems_;
  // A stable sort keeps each stage's lines in the order met.
  std::stable_sort(byStage.begin(), byStage.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LineProblem> lines;
  lines.reserve(byStage.size());
  for (auto& [stage, problem] : byStage) lines.push_back(std::move(problem));
  return lines;
}

}  // namespace lb::importing
