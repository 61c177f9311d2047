// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "sort_engine/key_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

#include "platform/file_bytes_buffer.h"
#include "shared/data/check_record.h"

namespace lb {

namespace {

// How the records are ordered: each record's keys, one after the other as bytes that
// compare (as unsigned bytes, left to right) as the keys' values do, make its sort
// key: a text key as its own bytes, read where they lie in the register, a double or
// an integer as a number that orders as its value, the highest byte first, written
// once for every record. The records are split by the first byte in which their keys
// differ, in one counting pass that keeps records with the same byte in the order they
// come, and each part that holds more than one record is split by its next differing
// byte the same way; a short part is put in order by insertion. Equal keys stay in
// register order.

constexpr std::size_t kPayeeOffset = 16;

bool isEndMarkerRecord(const std::uint8_t* record) {
  return std::memcmp(record + kPayeeOffset, kEndMarkerText.data(), kEndMarkerText.size()) == 0;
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
  std::uint64_t bits = 0;  // the field's bytes, the first the lowest
  std::memcpy(&bits, field, sizeof bits);
  if constexpr (std::endian::native == std::endian::big) bits = __builtin_bswap64(bits);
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

// One byte of every record's sort key: the byte of the record at place p (its number
// less one) is at[p * stride].
struct Column {
  const std::uint8_t* at;
  std::size_t stride;
};

// The records' sort keys, a row of the same width for each record, read a column at a time.
struct SortKeys {
  std::vector<Column> columns;

  std::uint8_t byte(std::uint16_t place, std::size_t column) const {
    return columns[column].at[place * columns[column].stride];
  }
  // Whether the key of the record at place `a` comes after that at `b`, from column `from` on.
  bool after(std::uint16_t a, std::uint16_t b, std::size_t from) const {
    for (std::size_t c = from; c < columns.size(); ++c) {
      const std::uint8_t x = byte(a, c);
      const std::uint8_t y = byte(b, c);
      if (x != y) return x > y;
    }
    return false;
  }
};

// Parts this short are put in order by insertion, which is quicker there than counting.
constexpr std::size_t kShortRun = 48;

// Orders `places` stably by their sort keys from column `from` on; all of them share
// the columns before it. The columns in which they all share a byte are passed over;
// they are then split by the next column's byte, in one counting pass that keeps the
// order among equal bytes, and each part of more than one record is ordered by the
// columns after that one. `spare` has room for as many places.
void orderRun(std::span<std::uint16_t> places, const SortKeys& keys, std::size_t from, std::uint16_t* spare) {
  const std::size_t width = keys.columns.size();
  for (; from < width; ++from) {
    const std::uint8_t first = keys.byte(places[0], from);
    if (!std::all_of(places.begin() + 1, places.end(), [&](std::uint16_t p) { return keys.byte(p, from) == first; })) {
      break;
    }
  }
  if (from == width) return;  // equal keys stay in the order they came
  if (places.size() <= kShortRun) {
    for (std::size_t i = 1; i < places.size(); ++i) {
      const std::uint16_t place = places[i];
      std::size_t j = i;
      for (; j > 0 && keys.after(places[j - 1], place, from); --j) places[j] = places[j - 1];
      places[j] = place;
    }
    return;
  }
  const Column column = keys.columns[from];
  std::array<std::uint32_t, 257> starts{};
  for (const std::uint16_t place : places) ++starts[column.at[place * column.stride] + 1];
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  std::array<std::uint32_t, 256> next{};
  std::copy_n(starts.begin(), 256, next.begin());
  for (const std::uint16_t place : places) spare[next[column.at[place * column.stride]]++] = place;
  std::copy_n(spare, places.size(), places.begin());
  for (std::size_t b = 0; b < 256; ++b) {
    if (starts[b + 1] - starts[b] > 1) {
      orderRun(places.subspan(starts[b], starts[b + 1] - starts[b]), keys, from + 1, spare);
    }
  }
}

// The width of a key's row bytes: a text key's own length, a double's 8, an integer's 2.
std::size_t rowWidth(const SortKey& key) {
  if (key.type == 'A') return static_cast<std::size_t>(key.length);
  return key.type == 'D' ? 8 : 2;
}

}  // namespace

// The longest line of the list: "32767" and its line end.
constexpr std::size_t kLongestListLine = 7;

SortKeyRows::SortKeyRows(const std::vector<SortKey>& keys, std::size_t expectedRecords) : keys_(keys) {
  for (const SortKey& key : keys_) width_ += rowWidth(key);
  takeRoom(std::min<std::size_t>(expectedRecords, kMostSortedRecords));
}

void SortKeyRows::takeRoom(std::size_t capacity) {
  FileBytesBuffer room(rowBytes(capacity) + capacity * (2 * sizeof(std::uint16_t) + kLongestListLine));
  if (rowCount_ != 0) std::memcpy(room.data(), room_.data(), rowCount_ * width_);
  room_ = std::move(room);
  capacity_ = capacity;
}

bool SortKeyRows::add(const std::uint8_t* record) {
  if (done_) return false;
  // More records than the register's size told: room for all a list can name.
  if (taken_ == capacity_) takeRoom(kMostSortedRecords);
  ++taken_;
  if (isEndMarkerRecord(record) || taken_ == kMostSortedRecords) {
    // The end marker is listed last, in no order; the last record a list can name is
    // ordered with the others.
    endMarker_ = isEndMarkerRecord(record);
    if (!endMarker_) appendRow(record);
    done_ = true;
    return false;
  }
  appendRow(record);
  return true;
}

void SortKeyRows::appendRow(const std::uint8_t* record) {
  std::uint8_t* out = room_.data() + rowCount_ * width_;
  ++rowCount_;
  for (const SortKey& key : keys_) {
    const std::uint8_t* field = record + (key.position - 1);
    if (key.type == 'A') {
      std::memcpy(out, field, static_cast<std::size_t>(key.length));
      out += key.length;
      continue;
    }
    // The number's bytes, the highest first.
    if (key.type == 'D') {
      std::uint64_t value = doubleOrder(field);
      if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
      std::memcpy(out, &value, sizeof value);
      out += sizeof value;
    } else {
      const std::uint16_t value = integerOrder(field);
      *out++ = static_cast<std::uint8_t>(value >> 8);
      *out++ = static_cast<std::uint8_t>(value);
    }
  }
}

std::size_t SortKeyRows::rowBytes(std::size_t capacity) const {
  return (capacity * width_ + 1) & ~std::size_t{1};  // the places start on an even byte
}

std::uint16_t* SortKeyRows::places() { return reinterpret_cast<std::uint16_t*>(room_.data() + rowBytes(capacity_)); }

std::span<const std::uint16_t> SortKeyRows::sortedPlaces() {
  std::uint16_t* const places = this->places();
  if (placeCount_ != 0 || taken_ == 0) return {places, placeCount_};
  done_ = true;
  const std::size_t ordered = endMarker_ ? taken_ - 1 : taken_;
  std::iota(places, places + ordered, std::uint16_t{0});
  if (ordered > 1 && width_ != 0) {
    SortKeys sortKeys;
    for (std::size_t c = 0; c < width_; ++c) sortKeys.columns.push_back(Column{room_.data() + c, width_});
    orderRun(std::span<std::uint16_t>(places, ordered), sortKeys, 0, places + capacity_);
  }
  if (endMarker_) places[ordered] = static_cast<std::uint16_t>(ordered);
  placeCount_ = taken_;
  return {places, placeCount_};
}

std::string_view SortKeyRows::sortedListText() {
  const std::span<const std::uint16_t> places = sortedPlaces();
  char* const text = reinterpret_cast<char*>(this->places() + 2 * capacity_);
  if (textSize_ == 0) {
    char* out = text;
    for (const std::uint16_t place : places) out = putSortedListLine(out, place + 1);
    textSize_ = static_cast<std::size_t>(out - text);
  }
  return {text, textSize_};
}

std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys) {
  return sortedRecordNumbers(registerBytes.data(), registerBytes.size(), keys);
}

std::vector<std::int32_t> sortedRecordNumbers(const std::uint8_t* bytes, std::size_t size,
                                              const std::vector<SortKey>& keys) {
  const std::size_t count = (size + kCheckRecordLength - 1) / kCheckRecordLength;
  SortKeyRows rows(keys, count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = i * kCheckRecordLength;
    if (at + kCheckRecordLength <= size) {
      if (!rows.add(bytes + at)) break;
      continue;
    }
    // A partial last record reads as padded with zero bytes.
    std::uint8_t padded[kCheckRecordLength] = {};
    std::memcpy(padded, bytes + at, size - at);
    rows.add(padded);
  }
  const std::span<const std::uint16_t> places = rows.sortedPlaces();
  std::vector<std::int32_t> numbers(places.size());
  for (std::size_t i = 0; i < places.size(); ++i) numbers[i] = places[i] + 1;
  return numbers;
}

std::string sortedListText(const std::vector<std::int32_t>& recordNumbers) {
  std::string text(recordNumbers.size() * 13, '\0');
  char* out = text.data();
  for (const std::int32_t number : recordNumbers) out = putSortedListLine(out, number);
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

char* putSortedListLine(char* out, std::int32_t recordNumber) {
  out = std::to_chars(out, out + 11, recordNumber).ptr;
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

}  // namespace lb
