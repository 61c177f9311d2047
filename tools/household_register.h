// The demo and benchmark registers: numbered checks and deposits, then the end marker.
#pragma once

#include <cstddef>
#include <vector>

#include "shared/data/check_record.h"

namespace lb::demo {

// Records are numbered with 16-bit integers: the end marker takes the last number.
inline constexpr std::size_t kLargestRegister = 32766;

// One year (2026) of the household in its two accounts, then the end marker.
std::vector<CheckRecord> householdRegister();

// `count` checks and deposits (at most kLargestRegister) of the same household, as
// many of its years laid over 2026 as needed, then the end marker.
std::vector<CheckRecord> benchmarkRegister(std::size_t count);

}  // namespace lb::demo
