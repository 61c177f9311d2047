// Starting the programs of the suite by name, from the directory of the running executable.
#include "platform/program_start.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/child_process.h"
#include "platform/error.h"

namespace lb {
namespace {

// Follows symbolic links (stat, not lstat), so a link to an executable counts, while a directory
// is refused even though it may pass the X_OK test.
bool isRunnable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A program that cannot be started, named with the directory it was looked for in.
[[noreturn]] void notFound(const std::string& name, const std::string& directory, const std::string& why) {
  throw LbError(ErrorNumber::FileNotFound, "cannot start " + name + ": " + why)
      .about(ErrorSubject::program(name, directory));
}

}  // namespace

std::string executableDirectory() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw LbError(ErrorNumber::FileNotFound, "cannot find the running executable: " + ec.message());
  return self.parent_path().string();
}

HostProgramStarter::HostProgramStarter(std::function<void()> beforeExec, std::string directory)
    : beforeExec_(std::move(beforeExec)), directory_(std::move(directory)) {}

std::string HostProgramStarter::programDirectory() const {
  return directory_.empty() ? executableDirectory() : directory_;
}

std::string HostProgramStarter::programPath(const std::string& name) const {
  // The length 2 makes the NUL part of the search set; without it the literal would end at "/". A
  // name with an embedded NUL would otherwise be cut short by c_str().
  if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
    notFound(name, {}, "not a plain program name");
  }
  return programDirectory() + "/" + name;
}

bool HostProgramStarter::isInstalled(const std::string& name) {
  try {
    // programPath() throws for a bad name or when the running executable cannot be found; both
    // count as not installed here.
    return isRunnable(programPath(name));
  } catch (const LbError&) {
    return false;
  }
}

void HostProgramStarter::start(const std::string& name) {
  std::string path = programPath(name);
  if (!isRunnable(path)) notFound(name, programDirectory(), path + " is missing or not executable");
  if (beforeExec_) beforeExec_();
  // A successful exec discards stdio buffers unwritten, so everything is flushed first, including
  // what beforeExec_ printed.
  std::fflush(nullptr);
  // The printer ignores a broken pipe; the next program starts with the default.
  auto previous = std::signal(SIGPIPE, SIG_DFL);
  // The program sees its bare name as argv[0], not the full path. The cast only suits execv's
  // signature, which leaves the strings unchanged.
  std::vector<char*> argv{const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), argv.data());
  // Reached only when execv failed. errno is saved at once because the calls below may overwrite
  // it.
  int err = errno;
  if (previous != SIG_ERR) std::signal(SIGPIPE, previous);
  notFound(name, programDirectory(), path + ": " + std::error_code(err, std::generic_category()).message());
}

int HostProgramStarter::runAndWait(const std::string& name) {
  std::string path = programPath(name);
  if (!isRunnable(path)) notFound(name, programDirectory(), path + " is missing or not executable");
  // Written out now, since waitFor() may block for as long as the child runs.
  std::fflush(nullptr);
  pid_t pid = 0;
  // A nonzero result is used as an errno value; pid is waited for only after a zero one.
  if (int err = child::spawn(path, {name}, -1, &pid)) {
    notFound(name, programDirectory(), path + ": " + std::error_code(err, std::generic_category()).message());
  }
  return child::waitFor(pid);
}

}  // namespace lb
