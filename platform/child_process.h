// Child processes started without a shell of their own, and waiting for them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace lb::child {

// Starts `path` with `argv` and the current environment. Standard input is `stdinFd`
// (or /dev/null when it is -1), standard output /dev/null, standard error inherited
// unless it is a terminal (then /dev/null, so the screen stays intact). Signals the
// programs ignore (a broken pipe) are back at their defaults in the child.
// Returns 0 and sets `pid`, or returns an errno value.
int spawn(const std::string& path, const std::vector<std::string>& argv, int stdinFd, pid_t* pid);

// True when a directory of PATH (unset: /usr/bin:/bin) holds an executable `program`.
bool onPath(const std::string& program);

// Waits for the child; its exit status, or -1 when a signal ended it.
int waitFor(pid_t pid);

}  // namespace lb::child
