// One year of the household's checks and deposits, drawn from the payee rules.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/household_payees.h"

namespace lb::demo {

struct YearEntry {
  int month = 1;  // 1 to 12
  int day = 1;
  const PayeeRule* rule = nullptr;
  std::int64_t cents = 0;  // negative for a deposit
};

// Date order: month, then day.
inline bool earlierDate(const YearEntry& a, const YearEntry& b) {
  return a.month != b.month ? a.month < b.month : a.day < b.day;
}

// The entries of one year, in date order; the entries of one day keep the order of
// the rules. The same seed always gives the same year.
std::vector<YearEntry> householdYear(std::uint64_t seed);

}  // namespace lb::demo
