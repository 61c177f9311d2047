// The system's error numbers and the error value that carries one with its failing step.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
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

// What a failure met, named for the user: the file, drive, printer or program. The
// general error report says it in plain words beside the numbers.
struct ErrorSubject {
  enum class Kind : unsigned char { None, File, Drive, PrinterCommand, PrinterFile, Program };
  Kind kind = Kind::None;
  std::string name = {};           // "B:HOUSE.LBD", "C", "lp -d office", "/dev/lp0", "LBMENU"
  char drive = 0;                  // a file's or drive's letter
  std::string where = {};          // a program: the directory it is looked for in
  std::optional<int> status = {};  // a printer command: how it ended (-1: a signal)

  static ErrorSubject file(char drive, std::string dosPath) {
    return {.kind = Kind::File, .name = std::move(dosPath), .drive = drive};
  }
  static ErrorSubject driveLetter(char drive) {
    return {.kind = Kind::Drive, .name = std::string(1, drive), .drive = drive};
  }
  static ErrorSubject printerCommand(std::string command, std::optional<int> status = {}) {
    return {.kind = Kind::PrinterCommand, .name = std::move(command), .status = status};
  }
  static ErrorSubject printerFile(std::string path) { return {.kind = Kind::PrinterFile, .name = std::move(path)}; }
  static ErrorSubject program(std::string name, std::string directory) {
    return {.kind = Kind::Program, .name = std::move(name), .where = std::move(directory)};
  }
  bool empty() const { return kind == Kind::None; }
};

// A failure: its error number, the step that failed (0 until a caller names it), what
// it met (empty until someone names it) and a detail for developers.
class LbError : public std::runtime_error {
 public:
  LbError(ErrorNumber number, const std::string& detail, int step = 0)
      : std::runtime_error(detail), number_(number), step_(step) {}

  ErrorNumber errorNumber() const { return number_; }
  int step() const { return step_; }
  const ErrorSubject& subject() const { return subject_; }
  LbError atStep(int step) const {
    LbError e = *this;
    e.step_ = step;
    return e;
  }
  // The same failure naming `subject`, whatever it named before.
  LbError about(ErrorSubject subject) const {
    LbError e = *this;
    e.subject_ = std::move(subject);
    return e;
  }

 private:
  ErrorNumber number_;
  int step_;
  ErrorSubject subject_;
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

// The same, and an error that names nothing yet names `subject` (an ErrorSubject, or
// a function that makes one only when an error needs it): the file, drive or printer
// the step works on, unless a deeper step named its own.
template <class S, class F>
decltype(auto) atStep(int step, S&& subject, F&& f) {
  try {
    return std::forward<F>(f)();
  } catch (const LbError& e) {
    if (e.step() != 0 && !e.subject().empty()) throw;
    const LbError stepped = e.step() != 0 ? e : e.atStep(step);
    if (!e.subject().empty()) throw stepped;
    if constexpr (std::is_invocable_v<S>) {
      throw stepped.about(subject());
    } else {
      throw stepped.about(subject);
    }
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
