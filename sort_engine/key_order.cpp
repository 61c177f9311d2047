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

// How the records are ordered: each record's keys, one after the other as bytes that
// compare (as unsigned bytes, left to right) as the keys' values do, make its sort
// key: a text key as its own bytes, read where they lie in the register, a double or
// an integer as a number that orders as its value, the highest byte first, written
// once for every record. A column of the sort keys (byte c of one key in every
// record) that holds the same byte in every record decides nothing and is passed
// over. The records are put in order by the first key's first six other columns
// (their lead), one counting pass per column, which keeps records with equal bytes
// in the order they come; only where some leads are equal are the other keys looked
// at, and the records of each run of equal leads ordered among themselves by the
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

// A double or integer key's bytes in the sort keys of every record, `width` bytes
// each, by place (the record's number less one). A text key's bytes are the
// register's own.
struct KeyBytes {
  std::size_t width = 0;
  std::vector<std::uint8_t> bytes;
};

KeyBytes encodeNumberKey(const SortKey& key, const std::uint8_t* records, std::size_t count) {
  KeyBytes keyBytes{key.type == 'D' ? std::size_t{8} : std::size_t{2}, {}};
  keyBytes.bytes.resize(count * keyBytes.width);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* field = records + i * kCheckRecordLength + (key.position - 1);
    const std::uint64_t value = key.type == 'D' ? doubleOrder(field) : integerOrder(field);
    std::uint8_t* out = keyBytes.bytes.data() + i * keyBytes.width;
    for (int shift = key.type == 'D' ? 56 : 8; shift >= 0; shift -= 8) {
      *out++ = static_cast<std::uint8_t>(value >> shift);
    }
  }
  return keyBytes;
}

// A column of the sort keys (byte c of one key in every record): the byte of the
// record at place p is at[p * stride].
struct Column {
  const std::uint8_t* at;
  std::size_t stride;
};

// Adds the columns of a key, `width` bytes from `at` for the first record and each
// record's `stride` bytes after the one before, in which some record's byte differs
// from the first record's.
void addVaryingColumns(const std::uint8_t* at, std::size_t stride, std::size_t width, std::size_t count,
                       std::vector<Column>& columns) {
  std::vector<std::uint8_t> differs(width, 0);
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t c = 0; c < width; ++c) differs[c] |= at[i * stride + c] ^ at[c];
  }
  for (std::size_t c = 0; c < width; ++c) {
    if (differs[c] != 0) columns.push_back(Column{at + c, stride});
  }
}

// Adds the key's columns that vary: a text key's in the records themselves, a number
// key's in its bytes, which are written into `keyBytes`.
void addKeyColumns(const SortKey& key, const std::uint8_t* records, std::size_t count,
                   std::vector<KeyBytes>& keyBytes, std::vector<Column>& columns) {
  if (key.type == 'A') {
    addVaryingColumns(records + (key.position - 1), kCheckRecordLength, static_cast<std::size_t>(key.length), count,
                      columns);
    return;
  }
  const KeyBytes& encoded = keyBytes.emplace_back(encodeNumberKey(key, records, count));
  addVaryingColumns(encoded.bytes.data(), encoded.width, encoded.width, count, columns);
}

// Up to six columns of a record's sort key, the first the highest byte.
std::uint64_t columnBytes(std::size_t place, std::span<const Column> columns) {
  std::uint64_t bytes = 0;
  for (const Column& c : columns) bytes = (bytes << 8) | c.at[place * c.stride];
  return bytes;
}

constexpr std::size_t kSweepColumns = 6;
static_assert(kMostSortedRecords <= 0x10000, "a place fits the 16 bits below six key bytes");

// Orders the places stably by the given columns of their sort keys, six columns a
// sweep, the last sweep first: in a sweep each place is one entry, its six bytes
// above the place, put in order by one counting pass per byte, the lowest first.
// `entries` ends with the entries of the last sweep (the first columns), in order;
// `spare` is room for as many.
void sortByColumns(std::vector<std::uint16_t>& places, std::span<const Column> columns,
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
      const std::uint64_t bytes = columnBytes(places[i], sweep);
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
  if (count * kCheckRecordLength > size) {
    // A partial last record reads as padded with zero bytes.
    std::vector<std::uint8_t> padded(bytes, bytes + size);
    padded.resize(count * kCheckRecordLength, 0);
    return sortedRecordNumbers(padded.data(), padded.size(), keys);
  }

  std::size_t ordered = 0;
  while (ordered < count && !isEndMarkerRecord(bytes + ordered * kCheckRecordLength)) ++ordered;

  // The lead: the first key's columns that vary, up to six.
  std::vector<KeyBytes> keyBytes;
  keyBytes.reserve(keys.size());  // the columns point into them
  std::vector<Column> columns;
  if (!keys.empty() && ordered > 0) addKeyColumns(keys.front(), bytes, ordered, keyBytes, columns);
  const std::size_t leadColumns = std::min(columns.size(), kSweepColumns);
  std::vector<std::uint16_t> places(ordered);
  std::iota(places.begin(), places.end(), 0);
  std::vector<std::uint64_t> entries;
  std::vector<std::uint64_t> spare;
  sortByColumns(places, std::span(columns).first(leadColumns), entries, spare);

  // Records whose leads are equal: each run of them ordered by the rest of the
  // columns, all runs in one sort, then put back in their runs' places in that order.
  std::vector<std::uint16_t> tied;
  std::vector<std::uint16_t> runOf;  // a tied record's run, as the position where it begins
  for (std::size_t i = 0, end = 0; i < ordered; i = end) {
    while (end < ordered && (entries[end] ^ entries[i]) >> 16 == 0) ++end;
    if (end - i < 2) continue;
    runOf.resize(ordered);
    for (std::size_t k = i; k < end; ++k) {
      tied.push_back(places[k]);
      runOf[places[k]] = static_cast<std::uint16_t>(i);
    }
  }
  if (!tied.empty()) {
    for (std::size_t k = 1; k < keys.size(); ++k) addKeyColumns(keys[k], bytes, ordered, keyBytes, columns);
    sortByColumns(tied, std::span(columns).subspan(leadColumns), entries, spare);
    std::vector<std::uint16_t> next(ordered);  // by a run's first position: where its next record goes
    std::iota(next.begin(), next.end(), 0);
    for (const std::uint16_t place : tied) places[next[runOf[place]]++] = place;
  }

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
