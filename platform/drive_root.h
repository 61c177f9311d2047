// The check made before a program starts: is there a drive tree where LBDRIVES points?
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lb {

// What is wrong with the drive tree, as one line for standard error, or nullopt when
// `root` is a directory holding the program disk A. `fromVariable` tells whether the
// root came from LBDRIVES (true) or is the current directory (LBDRIVES unset).
std::optional<std::string> driveTreeProblem(const std::filesystem::path& root, bool fromVariable);

// The same for the tree the programs use: LBDRIVES, or the current directory.
std::optional<std::string> driveTreeProblemFromEnvironment();

}  // namespace lb
