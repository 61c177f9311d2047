// The engine's ordering: a register's record numbers in the order of the sort keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_bytes_buffer.h"
#include "shared/sort/sort_request.h"

namespace lb {

// Record numbers are 16-bit: the list never names a record past this one.
inline constexpr std::int32_t kMostSortedRecords = 32767;

// The sort keys of a register's records, taken record by record as the register is
// read: a row of the keys' bytes for each record, a text key as its own bytes and a
// number as bytes that order as its value, and nothing else of the record kept.
//
// The rows, the order worked out from them and the list text made from the order lie
// in one buffer taken once: each page of memory fresh from the system costs a fault
// on its first touch, and one large page holds them all.
class SortKeyRows {
 public:
  // `expectedRecords`: the register's records, for the room the rows take.
  SortKeyRows(const std::vector<SortKey>& keys, std::size_t expectedRecords);
  // The next record (53 bytes). False once nothing after it counts: it was the first
  // end marker, or record 32,767.
  bool add(const std::uint8_t* record);
  // The records before the first end marker ordered stably by the keys (primary
  // first), then the end marker, each as its record number less one. Worked out once;
  // no record is taken after it.
  std::span<const std::uint16_t> sortedPlaces();
  // The NEWSORT text of sortedPlaces(), made once in the rows' buffer.
  std::string_view sortedListText();

 private:
  void appendRow(const std::uint8_t* record);
  // Room for `capacity` records, the rows taken so far kept.
  void takeRoom(std::size_t capacity);
  std::size_t rowBytes(std::size_t capacity) const;
  std::uint16_t* places();  // the order's room, after the rows

  std::vector<SortKey> keys_;
  std::size_t width_ = 0;  // the bytes of one row
  // capacity_ rows, then room for as many places twice (the order and its spare),
  // then room for the list text.
  FileBytesBuffer room_;
  std::size_t capacity_ = 0;
  std::size_t rowCount_ = 0;
  std::size_t taken_ = 0;  // records taken, the end marker included
  bool endMarker_ = false;
  bool done_ = false;
  std::size_t placeCount_ = 0;  // once ordered: the places listed
  std::size_t textSize_ = 0;    // once made: the list text's length
};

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
// One line of it at `out` (room for 13 characters); the end of what was written.
char* putSortedListLine(char* out, std::int32_t recordNumber);

}  // namespace lb
