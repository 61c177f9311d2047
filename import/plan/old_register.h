// The register an append adds to and its category file, as they stand on the drives before it.
#pragma once

#include <string>
#include <vector>

#include "platform/drives.h"
#include "shared/data/check_record.h"

namespace lb::importing {

// A category file's lines as read: each line's bytes with its own line end, so that
// the lines an append leaves alone are written back byte for byte.
struct CategoryFileLines {
  std::vector<std::string> raw;  // the 213 lines of the 71 entries
  std::string rest;              // whatever follows them
  // Line n (from 0) without its line end and without NUL bytes, as the programs read it.
  std::string line(std::size_t n) const;
};

// Splits a category file by the line-file rule (a line ends at CR, a LF right after it
// is skipped); false when it holds fewer than 213 lines.
bool splitCategoryFile(const std::string& bytes, CategoryFileLines& lines);

struct OldRegister {
  std::string bytes;                 // the whole file, for NAME.BAK
  std::vector<CheckRecord> records;  // the records before the end marker
  std::size_t markerAt = 0;          // the byte offset of the end marker, or of the end of the whole records
  bool hasMarker = false;
  CategoryFileLines categories;
};

// B:NAME.LBD and its category file, read whole through the drives. A register that is
// missing, is a link or has other names, or fails the reports' register test, and a
// category file that is missing or holds fewer than 71 entries, are ToolFailures.
OldRegister readOldRegister(HostDrives& drives, const DosPath& registerPath, const DosPath& categoryPath);

}  // namespace lb::importing
