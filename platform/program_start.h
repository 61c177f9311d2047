// Starting the programs of the suite: by name, from the directory of the running executable.
#pragma once

#include <functional>
#include <string>

namespace lb {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Replaces the running program with the named one. Returns only by throwing:
  // file not found (53) when it is missing or cannot be started.
  [[noreturn]] virtual void start(const std::string& name) = 0;
  // Runs the named program as a child, with no shell, and waits for it; returns its
  // exit status (-1 when a signal ended it). Missing: file not found (53).
  virtual int runAndWait(const std::string& name) = 0;
  // True when the named program is installed beside the running one and executable.
  virtual bool isInstalled(const std::string& name) = 0;
};

// The real starter: execv / spawn of <directory of /proc/self/exe>/<name>. A name
// must be a plain file name (no "/"); anything else is not found (53), and each 53
// names the program and the directory it was looked for in.
// `beforeExec` runs (the screen's device finished, the terminal restored) just before
// an exec, and only once the program is known to be there and executable.
// runAndWait: the child gets /dev/null as standard input and output, and as standard
// error too when that is a terminal (the screen stays intact); the environment passes.
class HostProgramStarter : public ProgramStarter {
 public:
  // Programs in `directory` (empty: the running executable's); a program's main also
  // writes its held error lines in `beforeExec`.
  HostProgramStarter(std::function<void()> beforeExec, std::string directory);

  [[noreturn]] void start(const std::string& name) override;
  int runAndWait(const std::string& name) override;
  bool isInstalled(const std::string& name) override;

 private:
  std::string programDirectory() const;
  std::string programPath(const std::string& name) const;

  std::function<void()> beforeExec_;
  std::string directory_;
};

// The directory the running executable lies in (from /proc/self/exe).
std::string executableDirectory();

}  // namespace lb
