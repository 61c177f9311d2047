// Child processes started without a shell of their own, and waiting for them.
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// Prepares a child's descriptors and signal state, starts it with posix_spawn, and later reaps it
// with a blocking waitpid. The pid that spawn stores is good for one waitFor, since reaping
// releases it. The PATH search stands apart, as spawn takes its path as given.
extern char** environ;

namespace lb::child {
namespace {

// posix_spawn's attribute and file-action objects, destroyed on every path.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  bool haveActions = false;
  bool haveAttr = false;
  // Each flag is set only after its init succeeded, so an early return destroys just what exists.
  ~SpawnSetup() {
    if (haveActions) posix_spawn_file_actions_destroy(&actions);
    if (haveAttr) posix_spawnattr_destroy(&attr);
  }
};

}  // namespace

int spawn(const std::string& path, const std::vector<std::string>& argv, int stdinFd, pid_t* pid) {
  SpawnSetup s;
  if (int err = posix_spawn_file_actions_init(&s.actions)) return err;
  s.haveActions = true;
  if (int err = posix_spawnattr_init(&s.attr)) return err;
  s.haveAttr = true;

  int err = stdinFd >= 0 ? posix_spawn_file_actions_adddup2(&s.actions, stdinFd, STDIN_FILENO)
                         : posix_spawn_file_actions_addopen(&s.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (err == 0) {
    err = posix_spawn_file_actions_addopen(&s.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (err == 0 && ::isatty(STDERR_FILENO)) {
    err = posix_spawn_file_actions_addopen(&s.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (err != 0) return err;

  // An ignored signal stays ignored across exec, so SIGPIPE is reset by name; the empty mask keeps
  // the caller's blocked signals out of the child.
  sigset_t defaults;
  sigset_t mask;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&mask);
  if ((err = posix_spawnattr_setsigdefault(&s.attr, &defaults)) != 0) return err;
  if ((err = posix_spawnattr_setsigmask(&s.attr, &mask)) != 0) return err;
  if ((err = posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK)) != 0) {
    return err;
  }

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers borrow from argv, which must stay unchanged until posix_spawn returns.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return posix_spawn(pid, path.c_str(), &s.actions, &s.attr, args.data(), environ);
}

int waitFor(pid_t pid) {
  int status = 0;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, 0);
    if (r == pid) break;
    if (r < 0 && errno == EINTR) continue;
    return -1;
  }
  // An exit status is 0 to 255, so -1 cannot be mistaken for one.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t from = 0;
  // The <= lets a trailing empty entry count as the current directory: "/bin:" has size 5, so
  // after "/bin" from is 5 and "." is tried.
  while (from <= dirs.size()) {
    std::size_t to = dirs.find(':', from);
    if (to == std::string::npos) to = dirs.size();
    std::string file = to == from ? "." : dirs.substr(from, to - from);
    file.append("/").append(program);
    if (::access(file.c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

}  // namespace lb::child
