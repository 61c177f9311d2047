// The tool's own files on the host: fresh targets only unless forced, written whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace lb::demo {

// A directory to fill: made when missing; one that holds anything is refused (a
// ToolFailure, as every failure here) unless `force` is given.
void prepareEmptyDirectory(const std::filesystem::path& dir, bool force);
// A file to write: an existing one is refused unless `force` is given; missing
// parent directories are made.
void prepareNewFile(const std::filesystem::path& file, bool force);

// Creates or replaces the file with exactly these bytes, whole or not at all (a
// ToolOutput: a temporary beside it, renamed over it).
void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void writeFile(const std::filesystem::path& file, std::string_view text);
// The whole file.
std::string readFile(const std::filesystem::path& file);

}  // namespace lb::demo
