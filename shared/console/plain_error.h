// The plain-words line of a failure: its numbers and what happened, naming what it met.
#pragma once

#include <string>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb {

// "error 71 at step 430: drive C is not ready: its directory /home/ann/checks/C is
// missing": the error and step numbers, then the meaning of the number said about the
// file, drive, printer or program the error names (its directory from `drives`).
std::string plainErrorLine(const LbError& error, const Drives& drives);
// The words alone, after the numbers: "drive C is not ready: its directory ... is missing".
// The tools say their errors with them too.
std::string plainErrorWords(const LbError& error, const Drives& drives);

}  // namespace lb
