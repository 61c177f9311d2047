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

}  // namespace

CheckRecord SortedRecords::readNextSorted() {
  CheckRecord record;
  readNextSorted(record);
  return record;
}

void SortedRecords::readNextSorted(CheckRecord& out) {
  const std::string line = newsort_->readLine();
  // The line's leading number (the one reading of numbers at the start of a text),
  // rounded half away from zero.
  const long double number = std::round(leadingNumber(line));
  if (number < 1) {
    throw LbError(ErrorNumber::BadRecordNumber, "NEWSORT line \"" + line + "\" names no record");
  }
  if (number > kLastRecordNumber) {
    throw LbError(ErrorNumber::Overflow, "NEWSORT line \"" + line + "\" is past record 32767");
  }
  checks_->readInto(static_cast<std::int32_t>(number), out);
}

}  // namespace lb
