// The household's payees: who is paid (or pays in), how often, how much and in which account.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/household_categories.h"

namespace lb::demo {

inline constexpr int kCheckingAccount = 1;  // "CK", check numbers from 101
inline constexpr int kSavingsAccount = 2;   // "SV", check numbers from 5001

// Month sets for `PayeeRule::months`: bit 0 is January.
inline constexpr std::uint16_t kEveryMonth = 0xFFF;
constexpr std::uint16_t inMonth(int month) { return static_cast<std::uint16_t>(1U << (month - 1)); }

struct PayeeRule {
  std::string_view payee;  // up to 19 characters
  std::string_view group;  // up to 6 characters, may be blank
  Category category;
  int account = kCheckingAccount;
  bool deposit = false;  // stored as a negative amount
  std::uint16_t months = kEveryMonth;
  int minTimes = 1;  // times in each of those months, before `percent`
  int maxTimes = 1;
  int percent = 100;                    // chance that each of those times happens
  int day = 0;                          // day of the month, 0 for any day
  int lateDays = 0;                     // a fixed day may slip by up to this many days
  std::int64_t cents = 0;               // typical amount
  std::int64_t spreadCents = 0;         // amounts vary by up to this much either way
  std::int16_t specialDescription = 0;  // SPCDESC record 1 to 5, or 0
};

std::span<const PayeeRule> householdPayees();

}  // namespace lb::demo
