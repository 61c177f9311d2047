// Reading the register's records in the order the sort engine wrote to NEWSORT.
#include "shared/sort/sorted_records.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "shared/number/number_scan.h"

namespace lb {

namespace {

constexpr std::int32_t kLastRecordNumber = 32767;

// The general reading: the line's leading number (the one reading of numbers at the
// start of a text), rounded half away from zero, checked.
std::int32_t leadingRecordNumber(std::string_view line) {
  const long double number = std::round(leadingNumber(line));
  if (number < 1) {
    throw LbError(ErrorNumber::BadRecordNumber, "NEWSORT line \"" + std::string(line) + "\" names no record");
  }
  if (number > kLastRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "NEWSORT line \"" + std::string(line) + "\" is past record 32767");
  }
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::int32_t listedRecordNumber(std::string_view line) {
  // A line of one to five digits alone, as the sort engine writes each record number,
  // is read as a whole number on the spot: the general reading of every one of up to
  // 32,767 lines would cost a report about a millisecond. It gives the same number.
  if (!line.empty() && line.size() <= 5) {
    std::int32_t value = 0;
    bool digits = true;
    for (const char c : line) {
      digits = digits && c >= '0' && c <= '9';
      value = value * 10 + (c - '0');
    }
    if (digits && value >= 1 && value <= kLastRecordNumber) return value;
  }
  return leadingRecordNumber(line);
}

void SortedRecords::readNextSorted(CheckRecordView& out) {
  checks_->readInto(listedRecordNumber(newsort_->readLineView()), out);
}

}  // namespace lb
