// The sort engine's one run: the request on drive A, the register ordered, the sorted list written.
#pragma once

#include <ostream>

#include "platform/drives.h"

namespace lb {

// Exit statuses of SORT.EXE.
inline constexpr int kEngineDone = 0;
inline constexpr int kEngineBadRequest = 3;      // no readable or no valid parameter file
inline constexpr int kEngineNoRegister = 4;      // the input register is missing or unreadable
inline constexpr int kEngineListNotWritten = 5;  // the sorted list could not be written

// Reads the first line of A:$$$$$$$$.PRM, orders the register it names and writes
// the sorted list completely or not at all (written beside the output name, then
// renamed over it). A refusal is one line on `diagnostics`.
int runSortEngine(Drives& drives, std::ostream& diagnostics);

}  // namespace lb
