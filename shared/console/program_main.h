// The outside world of one program, and the main loop that maps its ends onto exit statuses.
#pragma once

#include <functional>
#include <string_view>

#include "platform/drives.h"
#include "platform/printer.h"
#include "platform/program_start.h"
#include "platform/terminal/console_device.h"
#include "shared/console/console.h"
#include "shared/console/error_notes.h"
#include "shared/console/program_description.h"

namespace lb {

// Everything a program talks to; real ones in the programs, test doubles in tests.
struct ProgramContext {
  ConsoleDevice& device;
  Console& console;
  Drives& drives;
  ProgramStarter& programs;
  Printer& printer;
  // Standard error: the plain-words line of each error the program shows.
  ErrorNotes& notes;
};

// A program's main: answers --help and --version (and refuses other arguments)
// without starting the dialogue; says on standard error, before anything else, when
// the drive tree is not there (LBDRIVES or the current directory without drive A);
// then runs `body` on the real terminal (or standard input), drives and printer.
// Returns the exit status: 0 when the body returns, the status of a ProgramExit,
// 2 when keyboard input ended, 1 for a failure that nothing handled. On a terminal
// the plain-words error lines wait until the terminal is given back, at the end or
// before another program is started.
int runProgramMain(int argc, const char* const* argv, const ProgramDescription& program,
                   const std::function<void(ProgramContext&)>& body);

// The same ends mapped for a context that already exists (used by tests). Once the
// device is finished, the held error lines are written, then a failure's message
// (status 1) as one more line, through the context's notes.
int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body);

}  // namespace lb
