// The register's FILEDATE entry found by its exact key, a new entry appended, a fresh FILEDATE.
#include "shared/data/file_date.h"

#include <algorithm>

#include "platform/error.h"
#include "shared/number/number_scan.h"

namespace lb {
namespace {

// The number of the last record in use, from record 1 (below 2 counts as 2).
std::int32_t lastRecordInUse(const FileDateRecord& first) {
  const long double n = first.lastRecordInUse();
  if (n > kLastFileDateRecord) {
    throw LbError(ErrorNumber::Overflow, "FILEDATE record 1 names a record beyond 32767");
  }
  return n < 2 ? 2 : static_cast<std::int32_t>(n);
}

bool holdsCount(const FileDateRecord& first) {
  return scanNumber<long double>(first.key, NumberForm::WithoutExponent).length != 0;
}

}  // namespace

bool fileDateKeyNames(std::string_view key, std::string_view registerKey) {
  if (!key.starts_with(registerKey)) return false;
  return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(registerKey.size()), key.end(),
                     [](char c) { return c == ' ' || c == '\0'; });
}

FileDateSearch searchFileDate(RandomFile& file, std::string_view registerKey) {
  FileDateSearch search;
  search.lastInUse = lastRecordInUse(FileDateRecord::decode(file.read(1)));
  for (std::int32_t n = 1; n <= search.lastInUse; ++n) {
    FileDateRecord record = FileDateRecord::decode(file.read(n));
    if (fileDateKeyNames(record.key, registerKey)) {
      search.entry = n;
      search.record = std::move(record);
      break;
    }
  }
  return search;
}

std::int32_t appendFileDateEntry(RandomFile& file, const FileDateRecord& entry, std::int32_t lastSeen) {
  const FileDateRecord first = FileDateRecord::decode(file.read(1));
  const std::int32_t last = std::max(lastSeen, lastRecordInUse(first));
  if (last >= kLastFileDateRecord) {
    throw LbError(ErrorNumber::Overflow, "FILEDATE is full: record 1 counts 32767 records, the last a record can be");
  }
  if (!holdsCount(first) && file.size() > 2 * kFileDateRecordLength) {
    throw LbError(ErrorNumber::BadRecordNumber,
                  "FILEDATE record 1 holds no count of the records in use, so a new entry would be written over "
                  "record 3; FILEDATE is left as it is");
  }
  const std::int32_t number = last + 1;
  // Record 1 counts the entries: a blank, then the number (built by appending, which
  // GCC 12's overlap warning does not mistake for a copy onto itself). It is written
  // first: a run broken off between the two writes leaves a count over a record that
  // answers for no register, never an entry behind a record 1 that counts nothing.
  std::string count(1, ' ');
  count += std::to_string(number);
  file.write(1, FileDateRecord{count, entry.startDate, entry.endDate}.encode());
  file.write(number, entry.encode());
  return number;
}

std::int32_t setFileDatePeriod(RandomFile& file, const FileDateRecord& entry) {
  const FileDateSearch search = searchFileDate(file, entry.key);
  if (!search.entry) return appendFileDateEntry(file, entry, search.lastInUse);
  file.write(*search.entry, entry.encode());
  return *search.entry;
}

std::vector<std::uint8_t> freshFileDate(const FileDateRecord& entry) {
  std::vector<std::uint8_t> bytes = FileDateRecord{" 3", entry.startDate, entry.endDate}.encode();
  const std::vector<std::uint8_t> blank = FileDateRecord{}.encode();
  const std::vector<std::uint8_t> third = entry.encode();
  bytes.insert(bytes.end(), blank.begin(), blank.end());
  bytes.insert(bytes.end(), third.begin(), third.end());
  return bytes;
}

}  // namespace lb
