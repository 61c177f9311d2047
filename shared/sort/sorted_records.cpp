// Reading the register's records in the order the sort engine wrote to NEWSORT.
#include "shared/sort/sorted_records.h"

#include <cstdint>
#include <string>

#include "platform/error.h"

namespace lb {

namespace {

constexpr std::int64_t kLastRecordNumber = 32767;
// Digits beyond this magnitude cannot change the outcome (overflow); counting stops.
constexpr std::int64_t kMagnitudeCap = 1000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a NEWSORT line, rounded to a whole number (half away
// from zero): blanks skipped, an optional sign, digits, an optional point and
// fraction; reading stops at the first character that cannot continue it. A line
// without a number reads as 0.
std::int64_t leadingRecordNumber(const std::string& line) {
  std::size_t at = 0;  // the blanks are skipped here: a line is a few characters
  while (at < line.size() && line[at] == ' ') ++at;
  if (at == line.size()) return 0;
  bool negative = false;
  if (line[at] == '+' || line[at] == '-') {
    negative = line[at] == '-';
    ++at;
  }
  std::int64_t whole = 0;
  for (; at < line.size() && isDigit(line[at]); ++at) {
    if (whole < kMagnitudeCap) whole = whole * 10 + (line[at] - '0');
  }
  if (at < line.size() && line[at] == '.' && at + 1 < line.size() && isDigit(line[at + 1])) {
    if (line[at + 1] >= '5') ++whole;  // the first fraction digit decides the rounding
  }
  return negative ? -whole : whole;
}

}  // namespace

CheckRecord SortedRecords::readNextSorted() {
  CheckRecord record;
  readNextSorted(record);
  return record;
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  const std::string line = newsort_->readLine();
  const std::int64_t number = leadingRecordNumber(line);
  if (number < 1) {
    throw LbError(ErrorNumber::BadRecordNumber, "NEWSORT line \"" + line + "\" names no record");
  }
  if (number > kLastRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "NEWSORT line \"" + line + "\" is past record 32767");
  }
  checks_->readInto(static_cast<std::int32_t>(number), out);
}

}  // namespace lb
