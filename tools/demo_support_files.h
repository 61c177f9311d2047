// The demo's support files: DISKDRVE, ACCTLST, SPCDESC and FILEDATE.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lb::demo {

// The report period of the demo register, as typed into FILEDATE.
inline constexpr const char* kPeriodStart = "1-01-26";
inline constexpr const char* kPeriodEnd = "12-31-26";

// The support files lie on drive B.
std::string driveFileText();
// Account 1 "CK" FAMILY CHECKING and account 2 "SV" SAVINGS.
std::vector<std::uint8_t> accountListBytes();
// The five descriptions the demo register's checks refer to.
std::vector<std::uint8_t> specialDescriptionBytes();
// A fresh FILEDATE holding the entry of `registerKey` (e.g. "B:HOUSE") for the year 2026.
std::vector<std::uint8_t> fileDateBytes(std::string_view registerKey);

}  // namespace lb::demo
