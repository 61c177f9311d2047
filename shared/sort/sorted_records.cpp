// Reading the register's records in the order the sort engine wrote to NEWSORT.
#include "shared/sort/sorted_records.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/error.h"
#include "shared/picture/number_text.h"

namespace lb {

namespace {

constexpr long double kLastRecordNumber = 32767;
// A line of at most this many digits holds a whole number that a double holds exactly.
constexpr std::size_t kMostPlainDigits = 15;

}  // namespace

long double listedRecordNumber(std::string_view line) {
  // The sort engine writes each number as digits alone: read them straight, which
  // gives what the general reading gives for them. Anything else (blanks, a sign, a
  // point, text after the number) goes the general way.
  if (!line.empty() && line.size() <= kMostPlainDigits) {
    std::int64_t value = 0;
    bool digitsOnly = true;
    for (const char c : line) {
      if (c < '0' || c > '9') {
        digitsOnly = false;
        break;
      }
      value = value * 10 + (c - '0');
    }
    if (digitsOnly) return static_cast<long double>(value);
  }
  // The line's leading number (the one reading of numbers at the start of a text),
  // rounded half away from zero.
  return std::round(leadingNumber(line));
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  const std::string line = newsort_->readLine();
  const long double number = listedRecordNumber(line);
  if (number < 1) {
    throw LbError(ErrorNumber::BadRecordNumber, "NEWSORT line \"" + line + "\" names no record");
  }
  if (number > kLastRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "NEWSORT line \"" + line + "\" is past record 32767");
  }
  checks_->readInto(static_cast<std::int32_t>(number), out);
}

}  // namespace lb
