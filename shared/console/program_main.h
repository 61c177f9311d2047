// The outside world of one program, and the main loop that maps its ends onto exit statuses.
#pragma once

#include <functional>

#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/program_start.h"
#include "platform/terminal/console_device.h"
#include "shared/console/console.h"

namespace lb {

// Everything a program talks to; real ones in the programs, test doubles in tests.
struct ProgramContext {
  ConsoleDevice& device;
  Console& console;
  Drives& drives;
  ProgramStarter& programs;
  Printer& printer;
};

// Runs `body` on the real terminal (or standard input), drives and printer.
// Returns the exit status: 0 when the body returns, the status of a ProgramExit,
// 2 when keyboard input ended, 1 for a failure that nothing handled.
int runProgramMain(const std::function<void(ProgramContext&)>& body);

// The same ends mapped for a context that already exists (used by tests).
int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body);

}  // namespace lb
