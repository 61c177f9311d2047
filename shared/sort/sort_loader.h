// The sort loader: runs the sort engine beside the programs and waits for it.
#pragma once

#include "platform/drives.h"
#include "platform/program_start.h"
#include "platform/terminal/console_device.h"

namespace lb {

inline constexpr const char* kSortEngineName = "SORT.EXE";
inline constexpr const char* kSwapFileName = "ZZYXTYTW.VEV";
inline constexpr const char* kJumpFileName = "JMP";

// Writes the swap file on the report drive, reads the jump table JMP on drive A,
// runs SORT.EXE to completion and removes the swap file. Each failure shows its
// loader message on the device's screen and ends the program (ProgramExit with status 1).
void runSort(ConsoleDevice& console, Drives& drives, ProgramStarter& programs, char reportDrive);

}  // namespace lb
