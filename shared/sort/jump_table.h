// The jump file JMP on the program disk: its content as the installer writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lb {

// The sort loader reads this many bytes of JMP; a shorter file is refused.
inline constexpr std::size_t kJumpTableLength = 256;

// "JMPTABLE", a version byte, then zero bytes up to 256 bytes. Only its length
// matters: nothing interprets the bytes.
std::vector<std::uint8_t> makeJumpTable();

}  // namespace lb
