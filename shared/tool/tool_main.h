// The tail of every tool's main: the work run with its temporaries held for signals, its end made the exit status.
#pragma once

#include <functional>
#include <iostream>
#include <ostream>
#include <string_view>

#include "platform/drives.h"

namespace lb::tool {

// Sets the signal handlers that remove the tool's temporary files, then runs `work`
// (once the command line is answered) and returns its status. A failure that ends it
// is one line on `err` behind the tool's name (its control bytes shown as escapes, by
// visibleText), status 1 or the one a partly done failure gives: a ToolFailure or an error of
// the drives by failureLine (the directories those of `drives`, the tree the tool
// works on), running out of memory as error 7, anything else thrown in its own words.
int runToolWork(std::string_view tool, const Drives& drives, const std::function<int()>& work,
                std::ostream& err = std::cerr);

}  // namespace lb::tool
