// Tool failures in words, by the same plain-words rule as the report programs' errors.
#include "shared/tool/tool_failure.h"

#include <cstring>

#include "shared/console/plain_error.h"

namespace lb::tool {

// Builds failures from an errno value or an input line, and joins a failure's parts into the text
// runToolWork prints after the tool's name.
ToolFailure hostFileFailure(int err, const std::string& what) {
  return ToolFailure(LbError(errorFromErrno(err), what + ": " + std::strerror(err)));
}

ToolFailure lineFailure(const std::string& inputName, int line, const std::string& what) {
  return ToolFailure(inputName + ":" + std::to_string(line) + ": " + what);
}

std::string failureLine(const ToolFailure& failure, const Drives& drives) {
  const std::optional<LbError>& error = failure.error();
  std::string line;
  if (!error) {
    line = failure.what();
  } else {
    line = "error " + std::to_string(number(error->errorNumber()));
    // Step 0 stands for no step; error 71 at step 3 begins "error 71 at step 3: ".
    if (error->step() != 0) line += " at step " + std::to_string(error->step());
    line += ": ";
    // `drives` matters only to an error with a subject.
    line += error->subject().empty() ? std::string(error->what()) : plainErrorWords(*error, drives);
  }
  // Added after either kind, so a refusal marked by partlyDone also keeps its closing words.
  if (!failure.partlyDoneWords().empty()) line.append("; ").append(failure.partlyDoneWords());
  return line;
}

}  // namespace lb::tool
