// The one way a tool fails: an error of the suite's table, or a refusal in the tool's words.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb::tool {

// What ends a tool's run. Either an error of the table every program uses (its number,
// its step where it has one, and what it met: a file or drive, with `about`), or a
// refusal said in the tool's own words (an input that is not a register, a line it
// cannot read, an output that is one of its inputs).
class ToolFailure : public std::runtime_error {
 public:
  explicit ToolFailure(const std::string& words) : std::runtime_error(words) {}
  explicit ToolFailure(const LbError& error) : std::runtime_error(error.what()), error_(error) {}

  // The error, when the failure is one of the table.
  const std::optional<LbError>& error() const { return error_; }

  // The same failure met when part of the work is already in place: its line goes on
  // with "; " and `what` (what stands and what to do), and the run ends with `status`,
  // which the tool documents, in place of 1.
  ToolFailure partlyDone(int status, const std::string& what) const {
    ToolFailure failure = *this;
    failure.status_ = status;
    failure.partlyDone_ = what;
    return failure;
  }
  int status() const { return status_; }
  const std::string& partlyDoneWords() const { return partlyDone_; }

 private:
  std::optional<LbError> error_;
  int status_ = 1;
  std::string partlyDone_;
};

// A system call's failure on a file outside the drives (an output or an input named by
// a host path): the number errorFromErrno gives, said as `what` ("cannot write out.svg")
// and the system's words.
ToolFailure hostFileFailure(int err, const std::string& what);

// A failure at a line of an input, told as "NAME:LINE: WHAT".
ToolFailure lineFailure(const std::string& inputName, int line, const std::string& what);

// The failure as one line, without the tool's name. An error that names what it met reads
// as in the report programs: "error 71: drive D is not ready: its directory ... is
// missing (for D:HOUSE.LBD)" (plainErrorWords, with " at step N" after the number where
// the error has a step); one that names nothing gives its own detail after the number; a
// refusal is its words.
std::string failureLine(const ToolFailure& failure, const Drives& drives);

// Runs `f`; an error of the drives that names nothing yet names `path`, the file the
// step works on, as the report programs' steps name theirs.
template <class F>
decltype(auto) onFile(const DosPath& path, F&& f) {
  try {
    return std::forward<F>(f)();
  } catch (const LbError& e) {
    if (!e.subject().empty()) throw;
    throw e.about(ErrorSubject::file(path.drive, path.text()));
  }
}

}  // namespace lb::tool
