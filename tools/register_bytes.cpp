// A register's records as the bytes of a .LBD file, and back.
#include "tools/register_bytes.h"

#include <algorithm>
#include <string>

#include "tools/host_output.h"

namespace lb::demo {

std::vector<std::uint8_t> registerBytes(const std::vector<CheckRecord>& records) {
  std::vector<std::uint8_t> bytes;
  // Every record takes the same length, so the full size is known and the buffer need not grow.
  bytes.reserve(records.size() * kCheckRecordLength);
  for (const CheckRecord& record : records) {
    const auto encoded = record.encode();
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

std::vector<CheckRecord> readRegisterEntries(const std::filesystem::path& file) {
  const std::string bytes = readFile(file);
  std::vector<CheckRecord> records;
  // A file of 110 bytes gives records starting at 0, 53 and 106, the last with only 4 bytes. An
  // empty file gives none.
  for (std::size_t start = 0; start < bytes.size(); start += kCheckRecordLength) {
    const std::size_t end = std::min(bytes.size(), start + kCheckRecordLength);
    const std::vector<std::uint8_t> raw(bytes.begin() + static_cast<long>(start),
                                        bytes.begin() + static_cast<long>(end));
    CheckRecord record = CheckRecord::decode(raw);
    // The marker is not returned, and nothing after it is decoded, so leftover bytes behind it
    // have no effect.
    if (isEndMarker(record)) break;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace lb::demo
