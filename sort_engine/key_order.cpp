// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "sort_engine/key_order.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>

#include "shared/data/check_record.h"

namespace lb {

namespace {

// How the records are ordered: each record's keys, written one after the other as
// bytes that compare (as unsigned bytes, left to right) as the keys' values do, make
// its sort key, of one width for every record: a text key as its own bytes, a double
// or an integer as a number that orders as its value, the highest byte first. The
// sort keys are written once, one record after another. A column of them (byte c of
// every key) that holds the same byte in every record decides nothing and is passed
// over. The records are put in order by the first six other columns (their lead),
// one counting pass per column, which keeps records with equal bytes in the order
// they come; records whose leads are equal are then ordered among themselves by the
// remaining columns the same way. Equal keys stay in register order.

constexpr std::size_t kPayeeOffset = 16;
constexpr char kEndMarker[] = "||||||||";
constexpr std::size_t kEndMarkerLength = sizeof(kEndMarker) - 1;

bool isEndMarkerRecord(const std::uint8_t* record) {
  return std::memcmp(record + kPayeeOffset, kEndMarker, kEndMarkerLength) == 0;
}

// An MBF double (byte 7 the exponent, bit 7 of byte 6 the sign, then 55 fraction
// bits) is zero whenever its exponent is; otherwise its magnitude grows with the
// exponent and then with the fraction, which is the order of the number
// (exponent << 55 | fraction). Positive values are put above 2^63 and negative ones
// below it in mirror order, every zero at 2^63 itself: the stored values' own order,
// equal values (every zero among them) alike.
std::uint64_t doubleOrder(const std::uint8_t* field) {
  constexpr std::uint64_t kMiddle = std::uint64_t{1} << 63;
  constexpr std::uint64_t kSignBit = std::uint64_t{1} << 55;
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | field[i];
  const std::uint64_t exponent = bits >> 56;
  if (exponent == 0) return kMiddle;
  const std::uint64_t magnitude = (exponent << 55) | (bits & (kSignBit - 1));
  return (bits & kSignBit) != 0 ? kMiddle - magnitude : kMiddle + magnitude;
}

// A 16-bit two's complement integer, low byte first, with its sign bit flipped:
// -32768 becomes 0 and 32767 65535, so the unsigned numbers compare as the signed values.
std::uint16_t integerOrder(const std::uint8_t* field) {
  return static_cast<std::uint16_t>((field[0] | (field[1] << 8)) ^ 0x8000);
}

// Every record's sort key, `width` bytes each, one record after another, by place
// (the record's number less one).
struct SortKeys {
  std::size_t width = 0;
  std::vector<std::uint8_t> bytes;
  const std::uint8_t* of(std::size_t place) const { return bytes.data() + place * width; }
};

template <typename RecordAt>
SortKeys encodeSortKeys(const std::vector<SortKey>& keys, std::size_t records, RecordAt record) {
  SortKeys sortKeys;
  for (const SortKey& key : keys) {
    sortKeys.width += key.type == 'D' ? 8 : key.type == 'I' ? 2 : static_cast<std::size_t>(key.length);
  }
  sortKeys.bytes.resize(records * sortKeys.width);
  for (std::size_t i = 0; i < records; ++i) {
    std::uint8_t* out = sortKeys.bytes.data() + i * sortKeys.width;
    for (const SortKey& key : keys) {
      const std::uint8_t* field = record(i) + (key.position - 1);
      if (key.type == 'A') {
        out = std::copy_n(field, key.length, out);
        continue;
      }
      const std::uint64_t value = key.type == 'D' ? doubleOrder(field) : integerOrder(field);
      for (int shift = key.type == 'D' ? 56 : 8; shift >= 0; shift -= 8) {
        *out++ = static_cast<std::uint8_t>(value >> shift);
      }
    }
  }
  return sortKeys;
}

// The columns of the sort keys in which some record's byte differs from the first record's.
std::vector<std::size_t> varyingColumns(const SortKeys& sortKeys, std::size_t records) {
  std::vector<std::uint8_t> differs(sortKeys.width, 0);
  for (std::size_t i = 1; i < records; ++i) {
    for (std::size_t c = 0; c < sortKeys.width; ++c) differs[c] |= sortKeys.of(i)[c] ^ sortKeys.of(0)[c];
  }
  std::vector<std::size_t> columns;
  for (std::size_t c = 0; c < sortKeys.width; ++c) {
    if (differs[c] != 0) columns.push_back(c);
  }
  return columns;
}

// Up to six columns of a sort key, the first the highest byte.
std::uint64_t columnBytes(const std::uint8_t* sortKey, std::span<const std::size_t> columns) {
  std::uint64_t bytes = 0;
  for (const std::size_t c : columns) bytes = (bytes << 8) | sortKey[c];
  return bytes;
}

constexpr std::size_t kSweepColumns = 6;
static_assert(kMostSortedRecords <= 0x10000, "a place fits the 16 bits below six key bytes");

// Orders the places stably by the given columns of their sort keys, six columns a
// sweep, the last sweep first: in a sweep each place is one entry, its six bytes
// above the place, put in order by one counting pass per byte, the lowest first.
// `entries` ends with the entries of the last sweep (the first columns), in order;
// `spare` is room for as many.
void sortByColumns(std::vector<std::uint16_t>& places, const SortKeys& sortKeys, std::span<const std::size_t> columns,
                   std::vector<std::uint64_t>& entries, std::vector<std::uint64_t>& spare) {
  entries.resize(places.size());
  spare.resize(places.size());
  if (places.empty()) return;
  std::size_t end = columns.size();
  do {
    const std::size_t first = end == 0 ? 0 : (end - 1) / kSweepColumns * kSweepColumns;
    const auto sweep = columns.subspan(first, end - first);
    // How many entries hold each value of each byte, counted as the entries are made.
    std::array<std::array<std::uint32_t, 256>, kSweepColumns> starts{};
    for (std::size_t i = 0; i < places.size(); ++i) {
      const std::uint64_t bytes = columnBytes(sortKeys.of(places[i]), sweep);
      entries[i] = bytes << 16 | places[i];
      for (std::size_t b = 0; b < sweep.size(); ++b) ++starts[b][(bytes >> (8 * b)) & 0xFF];
    }
    for (std::size_t b = 0; b < sweep.size(); ++b) {
      std::array<std::uint32_t, 256>& start = starts[b];
      const std::size_t shift = 16 + 8 * b;
      if (start[(entries[0] >> shift) & 0xFF] == entries.size()) continue;  // one value: nothing moves
      std::uint32_t sum = 0;
      for (std::uint32_t& s : start) sum += std::exchange(s, sum);
      for (const std::uint64_t entry : entries) spare[start[(entry >> shift) & 0xFF]++] = entry;
      entries.swap(spare);
    }
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<std::uint16_t>(entries[i]);
    end = first;
  } while (end > 0);
}

}  // namespace

std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys) {
  return sortedRecordNumbers(registerBytes.data(), registerBytes.size(), keys);
}

std::vector<std::int32_t> sortedRecordNumbers(const std::uint8_t* bytes, std::size_t size,
                                              const std::vector<SortKey>& keys) {
  const std::size_t count =
      std::min<std::size_t>((size + kCheckRecordLength - 1) / kCheckRecordLength, kMostSortedRecords);
  const std::size_t whole = std::min(count, size / kCheckRecordLength);
  // A partial last record reads as padded with zero bytes.
  std::array<std::uint8_t, kCheckRecordLength> padded{};
  if (whole < count) std::copy(bytes + whole * kCheckRecordLength, bytes + size, padded.begin());
  const auto record = [&](std::size_t i) { return i < whole ? bytes + i * kCheckRecordLength : padded.data(); };

  std::size_t ordered = 0;
  while (ordered < count && !isEndMarkerRecord(record(ordered))) ++ordered;

  const SortKeys sortKeys = encodeSortKeys(keys, ordered, record);
  const std::vector<std::size_t> columns = varyingColumns(sortKeys, ordered);
  const std::span<const std::size_t> lead = std::span(columns).first(std::min(columns.size(), kSweepColumns));
  std::vector<std::uint16_t> places(ordered);
  std::iota(places.begin(), places.end(), 0);
  std::vector<std::uint64_t> entries;
  std::vector<std::uint64_t> spare;
  sortByColumns(places, sortKeys, lead, entries, spare);

  // Records whose leads are equal: each run of them ordered by the rest of the
  // columns, all runs in one sort, then put back in their runs' places in that order.
  std::vector<std::uint16_t> tied;
  std::vector<std::uint16_t> runOf(ordered);  // a tied record's run, as the position where it begins
  for (std::size_t i = 0, end = 0; i < ordered; i = end) {
    while (end < ordered && (entries[end] ^ entries[i]) >> 16 == 0) ++end;
    if (end - i < 2) continue;
    for (std::size_t k = i; k < end; ++k) {
      tied.push_back(places[k]);
      runOf[places[k]] = static_cast<std::uint16_t>(i);
    }
  }
  sortByColumns(tied, sortKeys, std::span(columns).subspan(lead.size()), entries, spare);
  std::vector<std::uint16_t> next(ordered);  // by a run's first position: where its next record goes
  std::iota(next.begin(), next.end(), 0);
  for (const std::uint16_t place : tied) places[next[runOf[place]]++] = place;

  std::vector<std::int32_t> numbers(ordered + (ordered < count ? 1 : 0));
  for (std::size_t i = 0; i < ordered; ++i) numbers[i] = static_cast<std::int32_t>(places[i] + 1);
  if (ordered < count) numbers[ordered] = static_cast<std::int32_t>(ordered + 1);  // the end marker
  return numbers;
}

std::string sortedListText(const std::vector<std::int32_t>& recordNumbers) {
  // The widest number a line is a sign, ten digits and CR LF.
  std::string text(recordNumbers.size() * 13, '\0');
  char* out = text.data();
  for (const std::int32_t number : recordNumbers) {
    out = std::to_chars(out, out + 11, number).ptr;
    *out++ = '\r';
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace lb
