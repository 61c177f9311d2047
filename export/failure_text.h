// The one line a tool (lbexport, lbimport, lbchart) shows for a failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace lb::exporting {

// "disk not ready (error 71): <detail>": the error's name from the table of error
// numbers, its number and what failed.
std::string failureText(const LbError& error);

// The status of a tool's `work`; a failure that ends it (an error of the drives, a
// refused input, anything thrown) is one line on standard error behind the tool's
// name, and the status is 1.
int runToolWork(std::string_view tool, const std::function<int()>& work);

}  // namespace lb::exporting
