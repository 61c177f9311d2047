// The outside world of one program, and the main loop that maps its ends onto exit statuses.
#pragma once

#include <functional>
#include <string_view>

#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/program_start.h"
#include "platform/terminal/console_device.h"
#include "shared/console/console.h"
#include "shared/console/program_description.h"

namespace lb {

// Everything a program talks to; real ones in the programs, test doubles in tests.
struct ProgramContext {
  ConsoleDevice& device;
  Console& console;
  Drives& drives;
  ProgramStarter& programs;
  Printer& printer;
};

// A program's main: answers --help and --version (and refuses other arguments)
// without starting the dialogue; says on standard error, before anything else, when
// the drive tree is not there (LBDRIVES or the current directory without drive A);
// then runs `body` on the real terminal (or standard input), drives and printer.
// Returns the exit status: 0 when the body returns, the status of a ProgramExit,
// 2 when keyboard input ended, 1 for a failure that nothing handled.
int runProgramMain(int argc, const char* const* argv, const ProgramDescription& program,
                   const std::function<void(ProgramContext&)>& body);

// The same ends mapped for a context that already exists (used by tests). A failure
// (status 1) writes its message as one line on standard error, behind "NAME: " when
// `programName` is given.
int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body,
                   std::string_view programName = {});

}  // namespace lb
