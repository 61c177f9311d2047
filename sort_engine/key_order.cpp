// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "sort_engine/key_order.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "shared/data/check_record.h"

namespace lb {

namespace {

// How the records are ordered: a record's keys, written one after the other as bytes
// that compare (as unsigned bytes, left to right) as the keys' values do, make its
// sort key: a text key as its own bytes, a double or an integer as a number that
// orders as its value, the highest byte first. The first six of those bytes are
// written once for each record, beside its place in the register; one stable sort of
// the places by them, records whose six bytes are equal compared key by key, gives
// the order of the keys, primary first, with equal keys in register order.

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

// The first kLeadBytes bytes of the record's sort key (bytes past its keys count as
// zero) in the high bits of a number, the first byte the highest; the low 16 bits
// are left zero, for the record's place.
constexpr std::size_t kLeadBytes = 6;
static_assert(kMostSortedRecords <= 0x10000, "a place fits the 16 bits below the leading bytes");

std::uint64_t leadingKeyBytes(const std::vector<SortKey>& keys, const std::uint8_t* record) {
  std::uint64_t lead = 0;
  std::size_t room = kLeadBytes;  // bytes still to fill
  for (const SortKey& key : keys) {
    if (room == 0) break;
    const std::uint8_t* field = record + (key.position - 1);
    std::uint64_t value = 0;  // the key's first `length` bytes
    std::size_t length = 8;
    if (key.type == 'D') {
      value = doubleOrder(field);
    } else if (key.type == 'I') {
      value = integerOrder(field);
      length = 2;
    } else {
      length = std::min<std::size_t>(static_cast<std::size_t>(key.length), 8);
      for (std::size_t i = 0; i < length; ++i) value = (value << 8) | field[i];
    }
    const std::size_t taken = std::min(length, room);
    lead = (lead << (8 * taken)) | (value >> (8 * (length - taken)));
    room -= taken;
  }
  return lead << (8 * (room + 8 - kLeadBytes));
}

// -1, 0 or 1 as record a's keys come before, equal or after record b's.
int compareKeys(const std::vector<SortKey>& keys, const std::uint8_t* a, const std::uint8_t* b) {
  for (const SortKey& key : keys) {
    const std::size_t at = static_cast<std::size_t>(key.position - 1);
    if (key.type == 'A') {
      if (const int c = std::memcmp(a + at, b + at, static_cast<std::size_t>(key.length)); c != 0) return c;
      continue;
    }
    const std::uint64_t x = key.type == 'D' ? doubleOrder(a + at) : integerOrder(a + at);
    const std::uint64_t y = key.type == 'D' ? doubleOrder(b + at) : integerOrder(b + at);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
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

  // Each record as one number, its leading key bytes above its place: numbers whose
  // leading bytes differ compare as those bytes do, and only records whose leading
  // bytes are equal are compared key by key.
  std::vector<std::uint64_t> entries(ordered);
  for (std::size_t i = 0; i < ordered; ++i) entries[i] = leadingKeyBytes(keys, record(i)) | i;
  const auto placeOf = [](std::uint64_t entry) { return static_cast<std::size_t>(entry & 0xFFFF); };
  std::stable_sort(entries.begin(), entries.end(), [&](std::uint64_t a, std::uint64_t b) {
    if ((a ^ b) >> 16 != 0) return a < b;
    return compareKeys(keys, record(placeOf(a)), record(placeOf(b))) < 0;
  });

  std::vector<std::int32_t> numbers(ordered + (ordered < count ? 1 : 0));
  for (std::size_t i = 0; i < ordered; ++i) numbers[i] = static_cast<std::int32_t>(placeOf(entries[i]) + 1);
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
