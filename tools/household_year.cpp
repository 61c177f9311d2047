// One year of the household's checks and deposits, drawn from the payee rules.
#include "tools/household_year.h"

#include <algorithm>
#include <array>

#include "tools/demo_random.h"

namespace lb::demo {

namespace {

// The demo year is not a leap year.
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A late day is cut at the month's end: day 27 slipping by 3 in February gives 28, not 30.
int dayFor(const PayeeRule& rule, int month, DemoRandom& random) {
  const int last = kDaysInMonth[static_cast<std::size_t>(month - 1)];
  if (rule.day == 0) return random.between(1, last);
  return std::min(last, rule.day + random.between(0, rule.lateDays));
}

// The sign is applied after the spread: 5000 cents with a spread of 700 gives 4300 to 5700, or
// -5700 to -4300 for a deposit.
std::int64_t centsFor(const PayeeRule& rule, DemoRandom& random) {
  std::int64_t cents = rule.cents;
  if (rule.spreadCents > 0) {
    const int spread = static_cast<int>(rule.spreadCents);
    cents += random.between(-spread, spread);
  }
  return rule.deposit ? -cents : cents;
}

void drawMonth(const PayeeRule& rule, int month, DemoRandom& random, std::vector<YearEntry>& entries) {
  if ((rule.months & inMonth(month)) == 0) return;
  const int times = random.between(rule.minTimes, rule.maxTimes);
  for (int i = 0; i < times; ++i) {
    // below(100) gives 0 to 99, so 100 percent never skips. A skipped time draws no day or amount.
    if (random.below(100) >= rule.percent) continue;
    const int day = dayFor(rule, month, random);
    // The entry keeps a pointer to the rule, so the payee table must outlive it.
    entries.push_back({month, day, &rule, centsFor(rule, random)});
  }
}

}  // namespace

std::vector<YearEntry> householdYear(std::uint64_t seed) {
  DemoRandom random(seed);
  std::vector<YearEntry> entries;
  for (int month = 1; month <= 12; ++month) {
    // One generator serves the whole year, so adding or reordering rules changes the draws that
    // follow.
    for (const PayeeRule& rule : householdPayees()) drawMonth(rule, month, random, entries);
  }
  std::stable_sort(entries.begin(), entries.end(), earlierDate);
  return entries;
}

}  // namespace lb::demo
