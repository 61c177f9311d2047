// The tool's own files on the host: fresh targets only unless forced, written whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "shared/tool/output_guard.h"

namespace lb::demo {

// A directory to fill: made when missing; one that holds anything is refused (a
// ToolFailure, as every failure here) unless `force` is given.
void prepareEmptyDirectory(const std::filesystem::path& dir, bool force);
// A file to write: one `guard` refuses is refused first; then whatever is at the name (a
// link too, even one that leads nowhere) is refused unless `force` is given; missing
// parent directories are made.
void prepareNewFile(const std::filesystem::path& file, bool force, const tool::OutputGuard& guard);

// What the demo's own outputs keep to: never a file the suite reads on the tree of
// LBDRIVES (or the current directory), but a new register where `registers` (the register
// command's), and a link at the name replaced, never written through.
tool::OutputGuard demoOutputGuard(bool registers);
// The demo disks' files, each the suite's by design: only written never through a link.
tool::OutputGuard demoTreeGuard();

// Creates or replaces the file with exactly these bytes, whole or not at all (a
// ToolOutput under `guard`: a temporary beside it, renamed over it).
void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, const tool::OutputGuard& guard);
void writeFile(const std::filesystem::path& file, std::string_view text, const tool::OutputGuard& guard);
// The whole file.
std::string readFile(const std::filesystem::path& file);

}  // namespace lb::demo
