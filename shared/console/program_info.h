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
std::optional<int> answerCommandLine(int argc, const char* const* argv, const ProgramDescription& program,
                                     std::ostream& out, std::ostream& err);

// The words of a usage error for an option nobody takes: "unknown option '--bogus'",
// the same in every program and tool.
std::string unknownOptionWords(std::string_view option);

// The same for a tool beside the programs (lbexport, lbimport, lbchart), whose options
// are parsed already: `refusal` (not empty) is a usage error, said in one line on `err`
// that points to --help, status 1, as in every program; --help writes `usage` and
// --version the version line on `out`, status 0. Nullopt when the tool is to run.
std::optional<int> answerToolCommandLine(std::string_view name, const std::string& refusal, bool help, bool version,
                                         std::string_view usage, std::ostream& out, std::ostream& err);

}  // namespace lb
