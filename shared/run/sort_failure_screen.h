// The sort as a report program runs it: a loader failure told on the screen ends the program.
#pragma once

#include "platform/drives.h"
#include "platform/program_start.h"
#include "platform/terminal/console_device.h"

namespace lb {

// Runs the sort loader, showing the screen just before the engine starts. A failure
// writes its message on the screen, each line behind a line feed and carriage return,
// and ends the program (ProgramExit with status 1, the message's lines as one line).
void runSortOrExit(ConsoleDevice& console, Drives& drives, ProgramStarter& programs, char reportDrive);

}  // namespace lb
