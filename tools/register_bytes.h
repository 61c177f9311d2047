// A register's records as the bytes of a .LBD file, and back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "shared/data/check_record.h"

namespace lb::demo {

// The records one after another, 53 bytes each.
std::vector<std::uint8_t> registerBytes(const std::vector<CheckRecord>& records);

// The records of a register file before its first end marker (every record when it
// has none); a partial last record reads as if padded with zero bytes.
std::vector<CheckRecord> readRegisterEntries(const std::filesystem::path& file);

}  // namespace lb::demo
