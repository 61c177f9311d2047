// --help and --version: the usage text of a program and the answer to its command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "shared/console/program_description.h"

namespace lb {

// The suite's version, the same for every program.
std::string_view suiteVersion();

// The whole --help text: usage, purpose, files, drives, environment, keyboard and
// screen, exit statuses. Lines stay within 79 columns.
std::string helpText(const ProgramDescription& program);
// The --version text: one line with the program's name and the suite's version.
std::string versionText(const ProgramDescription& program);

// The programs take no arguments but --help and --version. Returns the exit status
// when the command line has been answered (help or version on `out`, status 0) or
// refused (one line on `err`, status 1); nullopt when there is nothing on it and
// the program is to run.
std::optional<int> answerCommandLine(int argc, const char* const* argv,
                                     const ProgramDescription& program, std::ostream& out,
                                     std::ostream& err);

}  // namespace lb
