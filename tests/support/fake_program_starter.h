// Test support: the program starter double as the sorting tests name it (see fake_programs.h).
//
//   lb::FakeProgramStarter programs({"SORT.EXE"});          // the installed programs
//   programs.onRun = [&](const std::string&) { return lb::runSortEngine(temp.drives(), err); };
//
// start() throws ProgramStarted for an installed program and file not found (53) for
// any other; runAndWait() runs onRun in place of the child; both record each call.
#pragma once

#include "support/fake_programs.h"

namespace lb {

using FakeProgramStarter = FakePrograms;

}  // namespace lb
