// Test support: a program starter that records what it is asked to start.
//
//   lb::FakePrograms programs({"LBMENU", "LB", "SORT.EXE"});   // the installed programs
//   programs.onRun = [&](const std::string& name) { temp.writeFile('B', "NEWSORT", ...); return 0; };
//   try { codeThatStarts(programs); } catch (const lb::ProgramStarted& s) { EXPECT_EQ(s.name, "LB"); }
//
// start(): a program that is not installed throws LbError file not found (53), as the
// real one does; an installed one throws ProgramStarted, which stands for the exec
// that never returns; onStart(name), when set, runs just before, where a real exec
// would replace the process (so it sees the disk as the started program would, before
// any destructor runs). runAndWait(): not installed: 53; otherwise onRun(name) when it
// is set, else 0. Every name asked for is recorded in started / ran, in order.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/program_start.h"

namespace lb {

// Thrown by FakePrograms::start in the place of the exec.
struct ProgramStarted {
  std::string name;
};

class FakePrograms : public ProgramStarter {
 public:
  FakePrograms(std::initializer_list<std::string> installedNames = {}) : installed(installedNames) {}

  [[noreturn]] void start(const std::string& name) override {
    started.push_back(name);
    if (!installed.count(name)) throw LbError(ErrorNumber::FileNotFound, "not installed: " + name);
    if (onStart) onStart(name);
    throw ProgramStarted{name};
  }
  int runAndWait(const std::string& name) override {
    ran.push_back(name);
    if (!installed.count(name)) throw LbError(ErrorNumber::FileNotFound, "not installed: " + name);
    return onRun ? onRun(name) : 0;
  }
  bool isInstalled(const std::string& name) override { return installed.count(name) != 0; }

  std::set<std::string> installed;
  std::function<int(const std::string&)> onRun;
  std::function<void(const std::string&)> onStart;
  std::vector<std::string> started;
  std::vector<std::string> ran;
};

}  // namespace lb
