// Reading the register's records in the order the sort engine wrote to NEWSORT.
#include "shared/sort/sorted_records.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "shared/picture/number_text.h"

namespace lb {

namespace {

constexpr std::int32_t kLastRecordNumber = 32767;

// A line of one to five digits alone naming a record (1 to 32,767), as the sort
// engine writes each one: its number, read straight. Anything else takes the
// general reading.
bool plainRecordNumber(std::string_view line, std::int32_t& number) {
  if (line.empty() || line.size() > 5) return false;
  std::int32_t value = 0;
  for (const char c : line) {
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
    if (digit > 9) return false;
    value = value * 10 + static_cast<std::int32_t>(digit);
  }
  if (value < 1 || value > kLastRecordNumber) return false;
  number = value;
  return true;
}

}  // namespace

std::int32_t listedRecordNumber(std::string_view line) {
  if (std::int32_t number = 0; plainRecordNumber(line, number)) return number;
  // The line's leading number (the one reading of numbers at the start of a text),
  // rounded half away from zero.
  const long double number = std::round(leadingNumber(line));
  if (number < 1) {
    throw LbError(ErrorNumber::BadRecordNumber, "NEWSORT line \"" + std::string(line) + "\" names no record");
  }
  if (number > kLastRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "NEWSORT line \"" + std::string(line) + "\" is past record 32767");
  }
  return static_cast<std::int32_t>(number);
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  checks_->readInto(listedRecordNumber(newsort_->readLine()), out);
}

}  // namespace lb
