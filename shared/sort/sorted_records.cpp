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
    std::int32_t value = 0;
    bool digits = true;
    for (const char c : line) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
      digits = digits && digit <= 9;
      value = value * 10 + static_cast<std::int32_t>(digit);
    }
    if (digits && value >= 1 && value <= kLastRecordNumber) return value;
  }
  return leadingRecordNumber(line);
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  checks_->readInto(listedRecordNumber(newsort_->readLineView()), out);
}

}  // namespace lb
