// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "shared/sort/key_order.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

#include "shared/data/check_record.h"
#include "shared/data/mbf.h"

namespace lb {

namespace {

constexpr std::size_t kPayeeOffset = 16;
constexpr char kEndMarker[] = "||||||||";
constexpr std::size_t kEndMarkerLength = sizeof(kEndMarker) - 1;

// One key ready for comparing: text keys compare the record bytes in place,
// numeric keys their decoded values, computed once per record.
struct KeyColumn {
  std::size_t offset = 0;
  std::size_t length = 0;
  bool text = true;
  std::vector<long double> values;
};

bool isEndMarkerRecord(const std::uint8_t* record) {
  return std::memcmp(record + kPayeeOffset, kEndMarker, kEndMarkerLength) == 0;
}

// The number of records to order: those before the first end marker, at most 32,767.
std::size_t recordsBeforeMarker(const std::vector<std::uint8_t>& bytes, std::size_t records,
                                bool& markerFound) {
  markerFound = false;
  for (std::size_t i = 0; i < records; ++i) {
    if (isEndMarkerRecord(bytes.data() + i * kCheckRecordLength)) {
      markerFound = true;
      return i;
    }
  }
  return records;
}

long double keyValue(const std::uint8_t* field, char type) {
  if (type == 'I') return decodeInt16(field);
  MbfBytes mbf;
  std::copy(field, field + mbf.size(), mbf.begin());
  return decodeMbf(mbf);
}

KeyColumn keyColumn(const std::vector<std::uint8_t>& bytes, std::size_t records,
                    const SortKey& key) {
  KeyColumn column;
  column.offset = static_cast<std::size_t>(key.position - 1);
  column.length = static_cast<std::size_t>(key.length);
  column.text = key.type == 'A';
  if (column.text) return column;
  column.values.reserve(records);
  for (std::size_t i = 0; i < records; ++i) {
    column.values.push_back(keyValue(bytes.data() + i * kCheckRecordLength + column.offset, key.type));
  }
  return column;
}

// Negative, zero or positive as record a's key comes before, with or after record b's.
int compareKey(const KeyColumn& column, const std::vector<std::uint8_t>& bytes, std::size_t a,
               std::size_t b) {
  if (column.text) {
    return std::memcmp(bytes.data() + a * kCheckRecordLength + column.offset,
                       bytes.data() + b * kCheckRecordLength + column.offset, column.length);
  }
  const long double x = column.values[a];
  const long double y = column.values[b];
  return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys) {
  const std::size_t available =
      (registerBytes.size() + kCheckRecordLength - 1) / kCheckRecordLength;
  const std::size_t records = std::min<std::size_t>(available, kMostSortedRecords);
  registerBytes.resize(available * kCheckRecordLength, 0);

  bool markerFound = false;
  const std::size_t ordered = recordsBeforeMarker(registerBytes, records, markerFound);

  std::vector<KeyColumn> columns;
  columns.reserve(keys.size());
  for (const SortKey& key : keys) columns.push_back(keyColumn(registerBytes, ordered, key));

  std::vector<std::int32_t> order(ordered);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    for (const KeyColumn& column : columns) {
      const int c = compareKey(column, registerBytes, static_cast<std::size_t>(a),
                               static_cast<std::size_t>(b));
      if (c != 0) return c < 0;
    }
    return false;
  });
  for (std::int32_t& index : order) ++index;
  if (markerFound) order.push_back(static_cast<std::int32_t>(ordered + 1));
  return order;
}

std::string sortedListText(const std::vector<std::int32_t>& recordNumbers) {
  std::string text;
  text.reserve(recordNumbers.size() * 7);
  char digits[16];
  for (const std::int32_t number : recordNumbers) {
    const auto [end, ec] = std::to_chars(digits, digits + sizeof(digits), number);
    text.append(digits, end);
    text += "\r\n";
  }
  return text;
}

}  // namespace lb
