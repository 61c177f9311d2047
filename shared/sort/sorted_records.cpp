// Reading the register's records in the order the sort engine wrote to NEWSORT.
#include "shared/sort/sorted_records.h"

#include <algorithm>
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
[[gnu::noinline]] std::int32_t leadingRecordNumber(std::string_view line) {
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
  // A line of one to five digits alone naming a record (1 to 32,767), as the sort
  // engine writes each one, is read straight; anything else the general way.
  if (line.size() - 1 < 5) {
    // Each byte's distance from '0'; any above 9 (a byte below '0' wraps) is no digit.
    const auto digit = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(line[i])) - std::uint32_t{'0'};
    };
    std::uint32_t value = digit(0);
    std::uint32_t widest = value;
    for (std::size_t i = 1; i < line.size(); ++i) {
      const std::uint32_t d = digit(i);
      widest = std::max(widest, d);
      value = value * 10 + d;
    }
    if (widest <= 9 && value >= 1 && value <= static_cast<std::uint32_t>(kLastRecordNumber)) {
      return static_cast<std::int32_t>(value);
    }
  }
  return leadingRecordNumber(line);
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  checks_->readInto(listedRecordNumber(newsort_->readLineView()), out);
}

}  // namespace lb
