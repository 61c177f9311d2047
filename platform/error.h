// The system's error numbers and the error value that carries one with its failing step.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace lb {

// Every failure the programs can meet, with the number the user sees.
enum class ErrorNumber : int {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  DiskWriteProtected = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
};

inline int number(ErrorNumber e) { return static_cast<int>(e); }

// A failure: its error number, the step that failed (0 until a caller names it)
// and a detail for developers; the general error report shows only the numbers.
class LbError : public std::runtime_error {
 public:
  LbError(ErrorNumber number, std::string detail, int step = 0)
      : std::runtime_error(std::move(detail)), number_(number), step_(step) {}

  ErrorNumber errorNumber() const { return number_; }
  int step() const { return step_; }
  LbError atStep(int step) const { return LbError(number_, what(), step); }

 private:
  ErrorNumber number_;
  int step_;
};

// The one place where operating-system failures become error numbers.
ErrorNumber errorFromErrno(int err);
[[noreturn]] void throwErrno(int err, const std::string& detail);

// Runs `f`; an error that has no step yet gets `step`.
template <class F>
decltype(auto) atStep(int step, F&& f) {
  try {
    return std::forward<F>(f)();
  } catch (const LbError& e) {
    if (e.step() != 0) throw;
    throw e.atStep(step);
  }
}

// Keyboard input ended (scripted use): the program stops at once, exit status 2.
struct InputEnded {};

// The program ends with an exit status (X at a menu, a failure message). A failure
// carries its message, which the program's main also writes as one line on standard
// error once the screen is given back.
struct ProgramExit {
  int status;
  std::string message = {};
};

}  // namespace lb
