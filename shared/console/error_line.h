// The one line that tells the user about a failure no step handled.
#pragma once

#include <string>
#include <string_view>

#include "platform/error.h"
#include "shared/console/console.h"
#include "shared/console/program_main.h"

namespace lb {

// "*** ERROR NUMBER  61  AT LINE NUMBER:  700  ***": both numbers printed as number
// items, so two blanks stand on each side of each.
std::string errorNumberLine(const LbError& error);

// Clears the screen and shows at column 15 `notOnDiskMessage` for file not found
// (53), `numberLine` for any other error; says the error in plain words through the
// context's notes.
void showErrorLine(ProgramContext& context, const LbError& error, std::string_view notOnDiskMessage,
                   std::string_view numberLine);
// The same with the error-number line.
void showErrorLine(ProgramContext& context, const LbError& error, std::string_view notOnDiskMessage);

}  // namespace lb
