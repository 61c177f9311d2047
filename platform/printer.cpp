// The line printer: a command fed through a pipe, or a file or device appended to.
#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "platform/child_process.h"
#include "platform/error.h"
#include "platform/fd_io.h"

namespace lb {
namespace {

// Every failure names the printer as LBPRINTER set it: the command or the file.
[[noreturn]] void fail(ErrorNumber number, ErrorSubject printer, const std::string& what, int err = 0) {
  std::string detail = "printer " + what;
  if (err != 0) detail += std::string(": ") + std::strerror(err);
  throw LbError(number, detail).about(std::move(printer));
}

// A printer command that stops reading must show as a failed write, not end the program.
void ignoreBrokenPipes() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Exit statuses of /bin/sh for a command it could not find (127) or not run (126).
bool shellCouldNotStart(int status) { return status == 126 || status == 127; }

class CommandPrinter : public TextOutput {
 public:
  CommandPrinter(fdio::UniqueFd pipe, pid_t pid, std::string command)
      : pipe_(std::move(pipe)), pid_(pid), command_(std::move(command)) {}

  ~CommandPrinter() override {
    if (!closed_) {
      (void)pipe_.close();
      (void)child::waitFor(pid_);
    }
  }

  void write(std::string_view bytes) override {
    if (closed_) fail(ErrorNumber::BadFileNumber, ErrorSubject::printerCommand(command_), "written after close");
    if (int err = fdio::writeAll(pipe_.get(), bytes.data(), bytes.size())) {
      // The command stopped reading. Why shows in how it ended, which is waited for:
      // whether the bytes met a full pipe or an ended shell is only a matter of timing.
      finish(err);
    }
  }

  void close() override {
    if (closed_) return;
    finish(0);
  }

 private:
  // Closes the pipe, waits for the command and reports how it ended: a shell that
  // could not run it is unavailable (68), any other failure a device fault (25).
  void finish(int writeErr) {
    closed_ = true;
    int closeErr = pipe_.close();
    int status = child::waitFor(pid_);
    if (status == 0 && closeErr == 0 && writeErr == 0) return;
    ErrorSubject printer = ErrorSubject::printerCommand(command_, status);
    if (shellCouldNotStart(status)) {
      fail(ErrorNumber::DeviceUnavailable, printer, "command \"" + command_ + "\" cannot be run");
    }
    if (status != 0) {
      fail(ErrorNumber::DeviceFault, printer,
           "command \"" + command_ + "\" ended with status " + std::to_string(status) + " (-1: a signal)");
    }
    if (writeErr != 0) {
      fail(ErrorNumber::DeviceFault, printer, "command \"" + command_ + "\" does not take its input", writeErr);
    }
    fail(ErrorNumber::DeviceFault, printer, "command \"" + command_ + "\"", closeErr);
  }

 private:
  fdio::UniqueFd pipe_;
  pid_t pid_;
  std::string command_;
  bool closed_ = false;
};

class FilePrinter : public TextOutput {
 public:
  FilePrinter(fdio::UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

  void write(std::string_view bytes) override {
    if (closed_) fail(ErrorNumber::BadFileNumber, ErrorSubject::printerFile(path_), "written after close");
    if (int err = fdio::writeAll(fd_.get(), bytes.data(), bytes.size())) failed("writing", err);
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    int err = 0;
    struct stat st {};
    if (::fstat(fd_.get(), &st) == 0 && S_ISREG(st.st_mode)) {
      err = fdio::sync(fd_.get());
    }
    int closeErr = fd_.close();
    if (err == 0) err = closeErr;
    if (err != 0) failed("closing", err);
  }

 private:
  [[noreturn]] void failed(const char* doing, int err) {
    fail(err == ENOSPC ? ErrorNumber::OutOfPaper : ErrorNumber::DeviceFault, ErrorSubject::printerFile(path_),
         std::string(doing) + " " + path_, err);
  }

  fdio::UniqueFd fd_;
  std::string path_;
  bool closed_ = false;
};

// `defaultCommand`: the command is "lp" because LBPRINTER is unset. Without an lp on
// PATH the shell exits as it would (127) but says nothing itself: the error report
// says in plain words that lp was not found.
std::unique_ptr<TextOutput> openCommand(const std::string& command, bool defaultCommand) {
  ignoreBrokenPipes();
  const std::string script = defaultCommand && !child::onPath(command) ? "exit 127" : command;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    fail(ErrorNumber::DeviceUnavailable, ErrorSubject::printerCommand(command), "pipe for \"" + command + "\"", errno);
  }
  fdio::UniqueFd readEnd(fds[0]);
  fdio::UniqueFd writeEnd(fds[1]);
  pid_t pid = 0;
  if (int err = child::spawn("/bin/sh", {"sh", "-c", script}, readEnd.get(), &pid)) {
    fail(ErrorNumber::DeviceUnavailable, ErrorSubject::printerCommand(command),
         "command \"" + command + "\" cannot be started", err);
  }
  readEnd.reset();
  return std::make_unique<CommandPrinter>(std::move(writeEnd), pid, command);
}

std::unique_ptr<TextOutput> openPath(const std::string& path) {
  // O_NONBLOCK: a FIFO that nobody reads is unavailable rather than a hang.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    fail(ErrorNumber::DeviceUnavailable, ErrorSubject::printerFile(path), "\"" + path + "\" cannot be opened", errno);
  }
  fdio::UniqueFd owned(fd);
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    fail(ErrorNumber::DeviceUnavailable, ErrorSubject::printerFile(path), "\"" + path + "\" cannot be set up", errno);
  }
  return std::make_unique<FilePrinter>(std::move(owned), path);
}

}  // namespace

std::string HostPrinter::setting() const {
  if (setting_) return *setting_;
  const char* value = std::getenv("LBPRINTER");
  return value != nullptr ? std::string(value) : std::string("|lp");
}

std::unique_ptr<TextOutput> HostPrinter::open() {
  std::string s = setting();
  const bool unset = !setting_ && std::getenv("LBPRINTER") == nullptr;
  if (!s.empty() && s[0] == '|') return openCommand(s.substr(1), unset);
  return openPath(s);
}

}  // namespace lb
