// The demo drive tree: the program disk A, the data disk B and an empty report disk C.
#pragma once

#include <filesystem>

namespace lb::demo {

// Writes DIR/A (DISKDRVE, JMP), DIR/B (HOUSE.LBD, HOUSE.CDE, ACCTLST, SPCDESC,
// FILEDATE, HOUSE.CTD) and an empty DIR/C. A DIR that holds anything is refused unless `force`.
void writeDemoDisks(const std::filesystem::path& dir, bool force);

}  // namespace lb::demo
