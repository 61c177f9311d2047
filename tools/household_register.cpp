// The demo and benchmark registers: numbered checks and deposits, then the end marker.
#include "tools/household_register.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/demo_random.h"
#include "tools/household_year.h"

namespace lb::demo {

namespace {

constexpr std::uint64_t kYearSeed = 0x4C42'2026'0001ULL;
constexpr std::uint64_t kEntryOrderSeed = 0x4C42'2026'0002ULL;
constexpr const char* kYear = "26";
// The first check number of each account (index 1 and 2).
constexpr std::array<long, 3> kFirstCheckNumber = {0, 101, 5001};

std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string storedDate(const YearEntry& entry) {
  return std::string(kYear) + "-" + twoDigits(entry.month) + "-" + twoDigits(entry.day);
}

CheckRecord recordOf(const YearEntry& entry, long checkNumber) {
  const PayeeRule& rule = *entry.rule;
  CheckRecord record;
  record.accountCheckNumber = encodeCheckNumber(rule.account, std::to_string(checkNumber));
  record.date = storedDate(entry);
  record.payeeName = std::string(rule.payee);
  record.groupCode = std::string(rule.group);
  record.amount = static_cast<long double>(entry.cents) / 100.0L;
  record.categoryCode = rule.category;
  record.specialDescriptionNumber = rule.specialDescription;
  return record;
}

// Checks are numbered in date order, each account on its own.
std::vector<CheckRecord> numbered(const std::vector<YearEntry>& entries) {
  std::array<long, 3> next = kFirstCheckNumber;
  std::vector<CheckRecord> records;
  records.reserve(entries.size() + 1);
  for (const YearEntry& entry : entries) {
    records.push_back(recordOf(entry, next[static_cast<std::size_t>(entry.rule->account)]++));
  }
  return records;
}

// Checks are entered as they come back, not always in the order they were written:
// now and then two neighbours change places.
void enterAsTheyCome(std::vector<CheckRecord>& records) {
  DemoRandom random(kEntryOrderSeed);
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (random.oneIn(8)) {
      std::swap(records[i], records[i + 1]);
      ++i;
    }
  }
}

std::vector<CheckRecord> registerOf(const std::vector<YearEntry>& entries) {
  std::vector<CheckRecord> records = numbered(entries);
  enterAsTheyCome(records);
  records.push_back(endMarkerRecord());
  return records;
}

// Years of the household, each cut where `count` is reached, merged into date order.
std::vector<YearEntry> manyYears(std::size_t count) {
  std::vector<YearEntry> entries;
  for (std::uint64_t year = 0; entries.size() < count; ++year) {
    const std::vector<YearEntry> drawn = householdYear(kYearSeed + year);
    const std::size_t take = std::min(drawn.size(), count - entries.size());
    entries.insert(entries.end(), drawn.begin(), drawn.begin() + static_cast<long>(take));
  }
  std::stable_sort(entries.begin(), entries.end(), earlierDate);
  return entries;
}

}  // namespace

std::vector<CheckRecord> householdRegister() { return registerOf(householdYear(kYearSeed)); }

std::vector<CheckRecord> benchmarkRegister(std::size_t count) {
  if (count > kLargestRegister) {
    throw std::invalid_argument("a register holds at most " + std::to_string(kLargestRegister) +
                                " checks and deposits besides the end marker");
  }
  return registerOf(manyYears(count));
}

}  // namespace lb::demo
