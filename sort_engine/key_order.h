// The engine's ordering: a register's record numbers in the order of the sort keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/sort/sort_request.h"

namespace lb {

// Record numbers are 16-bit: the list never names a record past this one.
inline constexpr std::int32_t kMostSortedRecords = 32767;

// The register's bytes as 53-byte records (a partial last record padded with zero
// bytes). The records before the first end marker, ordered stably by the keys
// (primary first), then the end marker's own number. Without an end marker every
// record is ordered and listed, up to record 32,767.
std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys);
// The same order for the `size` register bytes at `bytes`, read where they lie.
std::vector<std::int32_t> sortedRecordNumbers(const std::uint8_t* bytes, std::size_t size,
                                              const std::vector<SortKey>& keys);

// The NEWSORT text: one decimal number a line, each ended by CR LF.
std::string sortedListText(const std::vector<std::int32_t>& recordNumbers);

}  // namespace lb
