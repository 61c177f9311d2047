// The jump file JMP on the program disk: its content as the installer writes it.
#include "shared/sort/jump_table.h"

#include <string_view>

namespace lb {

namespace {
constexpr std::string_view kJumpTableMagic = "JMPTABLE";
constexpr std::uint8_t kJumpTableVersion = 1;
}  // namespace

std::vector<std::uint8_t> makeJumpTable() {
  std::vector<std::uint8_t> table(kJumpTableLength, 0);
  for (std::size_t i = 0; i < kJumpTableMagic.size(); ++i) {
    table[i] = static_cast<std::uint8_t>(kJumpTableMagic[i]);
  }
  table[kJumpTableMagic.size()] = kJumpTableVersion;
  return table;
}

}  // namespace lb
