// FILEDATE's rules: the search for a register's period, the entry appended, a fresh file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "shared/data/support_files.h"

namespace lb {

// The highest record number a random file can have.
inline constexpr std::int32_t kLastFileDateRecord = 32767;

// An entry's key names a register ("B:HOUSE") when it is that key followed by padding
// only, blanks or the NUL bytes some writers pad with: B:HOUSES does not name B:HOUSE.
bool fileDateKeyNames(std::string_view key, std::string_view registerKey);

// What the search of FILEDATE found: the records in use, and the register's entry.
struct FileDateSearch {
  std::int32_t lastInUse = 2;         // from record 1, at least 2
  std::optional<std::int32_t> entry;  // the entry's record number; none: no entry
  FileDateRecord record;              // the entry, when there is one
};

// Records 1 to n in turn (n from record 1, at least 2), the first whose key names the
// register. Record 1 naming a record beyond 32767: overflow (6).
FileDateSearch searchFileDate(RandomFile& file, std::string_view registerKey);

// Writes the entry after the last record in use as record 1 gives it now (or after
// `lastSeen`, a count an earlier search read, when that is higher), counted in record 1
// with the same dates (record 1 is written first). Returns the entry's record number. Refused before
// anything is written: a file whose record 1 counts 32767 records (overflow, 6), and
// one whose record 1 holds no count while records past record 2 are there, which the
// entry would be written over (bad record number, 63).
std::int32_t appendFileDateEntry(RandomFile& file, const FileDateRecord& entry, std::int32_t lastSeen = 2);

// The register's period made the entry's dates: written over the register's entry when
// the search finds one (record 1 stays as it is), else appended as above. Returns the
// entry's record number. The reports and lbimport change a period only through this.
std::int32_t setFileDatePeriod(RandomFile& file, const FileDateRecord& entry);

// A new FILEDATE holding one entry: record 1 counting it (" 3", with its dates),
// record 2 blank, record 3 the entry.
std::vector<std::uint8_t> freshFileDate(const FileDateRecord& entry);

}  // namespace lb
