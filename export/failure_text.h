// The one line lbexport shows for an error of the drives.
#pragma once

#include <string>

#include "platform/error.h"

namespace lb::exporting {

// "disk not ready (error 71): <detail>": the error's name from the table of error
// numbers, its number and what failed.
std::string failureText(const LbError& error);

}  // namespace lb::exporting
