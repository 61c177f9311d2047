// Writing lbreport's output whole, never onto a file the suite reads.
#include "report_view/report_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fd_io.h"
#include "report_view/report_failure.h"

namespace fs = std::filesystem;

namespace lb::report_view {
namespace {

// The temporary file's path for the signal handler, which may use no allocation.
char gTemporary[4096];

// Only unlink, signal and raise are called here, all of which a signal handler may use. With the
// default action restored, the raised signal ends the program as that signal would have, so a
// parent process sees the true cause.
extern "C" void removeTemporaryAndEnd(int signal) {
  if (gTemporary[0] != '\0') ::unlink(gTemporary);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// The path is copied before the handlers are installed, so a signal never finds it half written. A
// path of 4095 bytes still fits with its terminator; a longer one installs no handler at all.
void removeTemporaryOnSignals(const fs::path& temporary) {
  const std::string text = temporary.string();
  if (text.size() >= sizeof gTemporary) return;
  std::memcpy(gTemporary, text.c_str(), text.size() + 1);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) ::signal(signal, removeTemporaryAndEnd);
}

// Only ASCII letters change, whatever the locale; other bytes pass through.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

[[noreturn]] void fail(const std::string& shown, int err) {
  throw ReportViewFailure(shown + ": " + std::strerror(err));
}

}  // namespace

bool isSuiteFileName(std::string_view name) {
  const std::string n = upper(name);
  for (const char* file : {"FILEDATE", "ACCTLST", "SPCDESC", "JMP", "DISKDRVE"}) {
    if (n == file) return true;
  }
  for (const char* extension : {".LBD", ".CDE", ".CTD"}) {
    // The length test asks for a stem before the extension: "a.lbd" (5 characters) matches, a bare
    // ".lbd" (4) does not.
    if (n.size() > 4 && n.ends_with(extension)) return true;
  }
  return false;
}

ReportOutput ReportOutput::toStandardOutput() { return ReportOutput(STDOUT_FILENO, "cannot write to standard output"); }

ReportOutput ReportOutput::toFile(const fs::path& file, const fs::path& report) {
  const std::string shown = "cannot write " + file.string();
  std::error_code ec;
  // Links are followed here, so a link out.txt that leads to HOUSE.LBD is refused by its target's
  // name.
  const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (isSuiteFileName(file.filename().string()) || (!ec && isSuiteFileName(target.filename().string()))) {
    throw ReportViewFailure(shown + ": the suite reads a file of that name, which lbreport never writes");
  }
  struct stat st {};
  struct stat read {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  // Device and inode together identify a file, so the report is recognised under another path or a
  // hard link too.
  if (exists && ::stat(report.c_str(), &read) == 0 && st.st_dev == read.st_dev && st.st_ino == read.st_ino) {
    throw ReportViewFailure(shown + ": it is the report being read");
  }
  if (exists && S_ISDIR(st.st_mode)) throw ReportViewFailure(shown + ": it is a directory");
  // Renaming over a FIFO or device would replace the node itself, so it is opened and written
  // directly, neither created nor truncated.
  if (exists && !S_ISREG(st.st_mode)) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail(shown, errno);
    ReportOutput stream(fd, shown);
    stream.ownsFd_ = true;
    return stream;
  }
  fs::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  removeLeftoverTemporaries(directory);
  ReplacingFile replacing(directory, file.filename().string());
  if (const int err = replacing.create()) fail(shown, err);
  removeTemporaryOnSignals(replacing.temporaryPath());
  // The descriptor is read before the move, and ownsFd_ stays false because file_ looks after it.
  ReportOutput output(replacing.fd(), shown);
  output.file_.emplace(std::move(replacing));
  return output;
}

ReportOutput::ReportOutput(ReportOutput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      shown_(std::move(other.shown_)),
      ownsFd_(std::exchange(other.ownsFd_, false)),
      file_(std::move(other.file_)) {
  // A moved-from optional still holds a value; without the reset, the other object's destructor
  // would abandon the file and clear gTemporary.
  other.file_.reset();
}

ReportOutput::~ReportOutput() {
  if (ownsFd_) ::close(fd_);
  if (file_) {
    file_->abandon();
    gTemporary[0] = '\0';
  }
}

int ReportOutput::fd() const { return fd_; }

void ReportOutput::write(std::string_view bytes) {
  if (const int err = fdio::writeAll(fd_, bytes.data(), bytes.size())) fail(shown_, err);
}

void ReportOutput::commit() {
  if (!file_) return;
  const int err = file_->commit();
  // Cleared on failure as well, and file_ is dropped before the throw, so the destructor has
  // nothing left to abandon.
  gTemporary[0] = '\0';
  file_.reset();
  if (err) fail(shown_, err);
}

}  // namespace lb::report_view
