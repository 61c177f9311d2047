// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "shared/sort/key_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

#include "shared/data/check_record.h"
#include "shared/data/mbf.h"

namespace lb {

namespace {

constexpr std::size_t kPayeeOffset = 16;
constexpr char kEndMarker[] = "||||||||";
constexpr std::size_t kEndMarkerLength = sizeof(kEndMarker) - 1;

bool isEndMarkerRecord(const std::uint8_t* record) {
  return std::memcmp(record + kPayeeOffset, kEndMarker, kEndMarkerLength) == 0;
}

// The number of records to order: those before the first end marker, at most 32,767.
std::size_t recordsBeforeMarker(const std::uint8_t* bytes, std::size_t records, bool& markerFound) {
  markerFound = false;
  for (std::size_t i = 0; i < records; ++i) {
    if (isEndMarkerRecord(bytes + i * kCheckRecordLength)) {
      markerFound = true;
      return i;
    }
  }
  return records;
}

// The 8 bytes at `bytes` as one number, the first byte the lowest.
std::uint64_t littleEndian64(const std::uint8_t* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Each key becomes bytes that compare, as unsigned bytes, the way the key's values
// do: a text key its own bytes; a 16-bit integer its value offset to unsigned, high
// byte first; an MBF double 8 bytes, high byte first, of a number that orders as
// the value. The keys' bytes one after the other make the record's sort key, so two
// records compare as their sort keys do, key by key.
//
// An MBF double is zero whenever its exponent byte is; otherwise its magnitude
// grows with the exponent byte and then with the fraction, which is just the order
// of (exponent << 55 | fraction). Positive values go above 2^63, negative ones
// below it in mirror order, and every zero at 2^63 itself, so equal values (every
// zero among them) get equal numbers.
std::uint64_t mbfOrder(const std::uint8_t* field) {
  constexpr std::uint64_t kMiddle = std::uint64_t{1} << 63;
  const std::uint64_t bits = littleEndian64(field);
  const std::uint64_t exponent = bits >> 56;
  if (exponent == 0) return kMiddle;
  const std::uint64_t magnitude = (exponent << 55) | (bits & ((std::uint64_t{1} << 55) - 1));
  return (bits & (std::uint64_t{1} << 55)) != 0 ? kMiddle - magnitude : kMiddle + magnitude;
}

// decodeMbf is exact when the long double holds the 56-bit mantissa; only then is
// the order of these numbers the order of the decoded values. Elsewhere doubles are
// compared as decoded.
constexpr bool kMbfOrderIsValueOrder = std::numeric_limits<long double>::digits >= 56;

std::uint16_t int16Order(const std::uint8_t* field) {
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(decodeInt16(field)) ^ 0x8000u);
}

// One key: where it lies in the record and where its bytes lie in the sort key.
struct KeyPlace {
  std::size_t offset = 0;   // in the record
  std::size_t length = 0;   // in the record
  char type = 'A';
  std::size_t keyAt = 0;    // in the sort key
  std::size_t keyLength = 0;
  bool ordered = true;      // its sort key bytes order as its values
};

std::vector<KeyPlace> keyPlaces(const std::vector<SortKey>& keys) {
  std::vector<KeyPlace> places;
  std::size_t keyAt = 0;
  for (const SortKey& key : keys) {
    KeyPlace place;
    place.offset = static_cast<std::size_t>(key.position - 1);
    place.length = static_cast<std::size_t>(key.length);
    place.type = key.type;
    place.keyAt = keyAt;
    place.keyLength = key.type == 'D' ? 8 : key.type == 'I' ? 2 : place.length;
    place.ordered = key.type != 'D' || kMbfOrderIsValueOrder;
    keyAt += place.keyLength;
    places.push_back(place);
  }
  return places;
}

// Negative, zero or positive as record a's key comes before, with or after record b's.
int compareKey(const KeyPlace& key, const std::uint8_t* a, const std::uint8_t* b) {
  a += key.offset;
  b += key.offset;
  if (key.type == 'A') return std::memcmp(a, b, key.length);
  if (key.type == 'I') {
    const std::uint16_t x = int16Order(a);
    const std::uint16_t y = int16Order(b);
    return x < y ? -1 : (y < x ? 1 : 0);
  }
  if (!key.ordered) {
    MbfBytes x;
    MbfBytes y;
    std::copy_n(a, x.size(), x.begin());
    std::copy_n(b, y.size(), y.begin());
    const long double u = decodeMbf(x);
    const long double v = decodeMbf(y);
    return u < v ? -1 : (v < u ? 1 : 0);
  }
  const std::uint64_t x = mbfOrder(a);
  const std::uint64_t y = mbfOrder(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// The first 8 bytes of the record's sort key as one number, high byte first; zero
// bytes past its end and from the first key whose bytes do not order as its values.
constexpr std::size_t kPrefixBytes = 8;

// The first 8 bytes of a key's sort key bytes (zero bytes past its end) as one
// number, the first byte the highest.
std::uint64_t keyTop(const KeyPlace& key, const std::uint8_t* record) {
  const std::uint8_t* field = record + key.offset;
  if (key.type == 'D') return mbfOrder(field);
  if (key.type == 'I') return std::uint64_t{int16Order(field)} << 48;
  std::uint64_t top = 0;
  const std::size_t n = std::min(key.length, kPrefixBytes);
  for (std::size_t i = 0; i < kPrefixBytes; ++i) top = (top << 8) | (i < n ? field[i] : 0);
  return top;
}

std::uint64_t keyPrefix(const std::vector<KeyPlace>& keys, const std::uint8_t* record) {
  std::uint64_t prefix = 0;
  for (const KeyPlace& key : keys) {
    if (key.keyAt >= kPrefixBytes || !key.ordered) break;
    prefix |= keyTop(key, record) >> (8 * key.keyAt);  // the part past byte 8 falls away
  }
  return prefix;
}

// A record to order: its sort key's first bytes and its place in the register.
struct Entry {
  std::uint64_t prefix;
  std::uint32_t index;
};

// Sort keys compared in full, and records with equal sort keys in register order:
// a strict total order, so any correct sort gives the one order a stable sort by
// the keys gives.
class EntryOrder {
 public:
  EntryOrder(const std::uint8_t* bytes, const std::vector<KeyPlace>& keys) : bytes_(bytes) {
    // The leading keys lying wholly in the prefix are decided by it; from the first
    // one that does not, the keys are compared in full when the prefixes are equal
    // (what of them the prefix holds is then equal).
    bool inPrefix = true;
    for (const KeyPlace& key : keys) {
      inPrefix = inPrefix && key.ordered && key.keyAt + key.keyLength <= kPrefixBytes;
      if (!inPrefix) rest_.push_back(key);
    }
  }

  // Some keys lie beyond the prefix, or are not ordered by it.
  bool needsRest() const { return !rest_.empty(); }

  bool operator()(const Entry& a, const Entry& b) const {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (!rest_.empty()) {
      const std::uint8_t* x = bytes_ + std::size_t{a.index} * kCheckRecordLength;
      const std::uint8_t* y = bytes_ + std::size_t{b.index} * kCheckRecordLength;
      for (const KeyPlace& key : rest_) {
        const int c = compareKey(key, x, y);
        if (c != 0) return c < 0;
      }
    }
    return a.index < b.index;
  }

 private:
  const std::uint8_t* bytes_;
  std::vector<KeyPlace> rest_;
};

// Orders the entries by prefix, keeping entries of equal prefix in register order:
// a least-significant-byte-first radix sort, which passes over a byte only where
// the entries' bytes there differ.
void sortByPrefix(std::vector<Entry>& entries, std::uint64_t differing) {
  const std::size_t n = entries.size();
  if (n < 2) return;
  std::vector<Entry> other(n);
  for (std::size_t b = 0; b < kPrefixBytes; ++b) {
    const unsigned shift = static_cast<unsigned>(8 * b);
    if (((differing >> shift) & 0xFF) == 0) continue;  // one byte value for all
    std::array<std::uint32_t, 256> count{};
    for (const Entry& entry : entries) ++count[(entry.prefix >> shift) & 0xFF];
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) {
      const std::uint32_t here = c;
      c = at;
      at += here;
    }
    for (const Entry& entry : entries) other[count[(entry.prefix >> shift) & 0xFF]++] = entry;
    entries.swap(other);
  }
}

// A register place takes 15 bits (0 to 32,766).
constexpr unsigned kPlaceBits = 15;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;

// Orders the keys by their bits from `low` to `low + width`, keeping the order of
// keys equal there: a least-significant-digit radix sort in as few passes as digits
// of at most 12 bits allow.
void radixSort(std::vector<std::uint64_t>& keys, unsigned low, unsigned width) {
  if (keys.size() < 2 || width == 0) return;
  const unsigned passes = (width + 11) / 12;
  const unsigned digit = (width + passes - 1) / passes;
  const std::uint64_t mask = (std::uint64_t{1} << digit) - 1;
  std::vector<std::uint64_t> other(keys.size());
  std::vector<std::uint32_t> count(std::size_t{1} << digit);
  for (unsigned pass = 0; pass < passes; ++pass) {
    const unsigned shift = low + pass * digit;
    std::fill(count.begin(), count.end(), 0);
    for (const std::uint64_t key : keys) ++count[(key >> shift) & mask];
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) {
      const std::uint32_t here = c;
      c = at;
      at += here;
    }
    for (const std::uint64_t key : keys) other[count[(key >> shift) & mask]++] = key;
    keys.swap(other);
  }
}

// Sorts each run of entries that `samePrefix` finds equal with `less`.
template <typename It, typename Same, typename Less>
void sortRuns(It begin, It end, Same samePrefix, Less less) {
  for (It run = begin; run != end;) {
    It next = run + 1;
    while (next != end && samePrefix(*next, *run)) ++next;
    if (next - run > 1) std::sort(run, next, less);
    run = next;
  }
}

// The record numbers (register places from 1) in the order of the keys, with room
// for one more. The prefixes are ordered by a radix sort, then each run of equal
// prefixes by the rest of the sort keys and the register order. Where the prefixes
// differ only within a span of at most 49 bits (check numbers, dates and amounts of
// a register do), each record is sorted as one 8-byte number, that span above its
// place: half the memory of a prefix and a place kept apart.
std::vector<std::int32_t> orderedRecords(std::vector<std::uint64_t>& prefixes, const EntryOrder& less) {
  const std::size_t n = prefixes.size();
  std::uint64_t differing = 0;  // the bits where some prefix differs from the first
  for (const std::uint64_t prefix : prefixes) differing |= prefix ^ prefixes[0];
  const unsigned low = differing == 0 ? 0 : static_cast<unsigned>(std::countr_zero(differing));
  const unsigned width = differing == 0 ? 0 : static_cast<unsigned>(64 - std::countl_zero(differing)) - low;
  std::vector<std::int32_t> records;
  records.reserve(n + 1);
  if (width + kPlaceBits <= 64) {
    const std::uint64_t spanMask = (std::uint64_t{1} << width) - 1;  // width is at most 49 here
    std::vector<std::uint64_t>& keys = prefixes;  // each prefix becomes its key in place
    for (std::size_t i = 0; i < n; ++i) keys[i] = (((keys[i] >> low) & spanMask) << kPlaceBits) | i;
    radixSort(keys, kPlaceBits, width);
    if (less.needsRest()) {
      const auto place = [](std::uint64_t key) { return static_cast<std::uint32_t>(key & kPlaceMask); };
      const auto samePrefix = [](std::uint64_t a, std::uint64_t b) { return (a >> kPlaceBits) == (b >> kPlaceBits); };
      sortRuns(keys.begin(), keys.end(), samePrefix,
               [&](std::uint64_t a, std::uint64_t b) { return less(Entry{0, place(a)}, Entry{0, place(b)}); });
    }
    for (const std::uint64_t key : keys) records.push_back(static_cast<std::int32_t>(key & kPlaceMask) + 1);
    return records;
  }
  std::vector<Entry> entries(n);
  for (std::size_t i = 0; i < n; ++i) entries[i] = Entry{prefixes[i], static_cast<std::uint32_t>(i)};
  std::vector<std::uint64_t>().swap(prefixes);
  sortByPrefix(entries, differing);
  if (less.needsRest()) {
    const auto samePrefix = [](const Entry& a, const Entry& b) { return a.prefix == b.prefix; };
    sortRuns(entries.begin(), entries.end(), samePrefix,
             [&less](const Entry& a, const Entry& b) { return less(a, b); });
  }
  for (const Entry& entry : entries) records.push_back(static_cast<std::int32_t>(entry.index) + 1);
  return records;
}

}  // namespace

std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys) {
  return sortedRecordNumbers(registerBytes.data(), registerBytes.size(), keys);
}

std::vector<std::int32_t> sortedRecordNumbers(const std::uint8_t* bytes, std::size_t size,
                                              const std::vector<SortKey>& keys) {
  const std::size_t available = (size + kCheckRecordLength - 1) / kCheckRecordLength;
  const std::size_t records = std::min<std::size_t>(available, kMostSortedRecords);
  if (size % kCheckRecordLength != 0 && records == available) {
    // A partial last record among those ordered reads as padded with zero bytes.
    std::vector<std::uint8_t> padded(available * kCheckRecordLength, 0);
    std::copy_n(bytes, size, padded.begin());
    return sortedRecordNumbers(padded.data(), padded.size(), keys);
  }

  bool markerFound = false;
  const std::size_t ordered = recordsBeforeMarker(bytes, records, markerFound);

  const std::vector<KeyPlace> places = keyPlaces(keys);
  std::vector<std::uint64_t> prefixes(ordered);
  for (std::size_t i = 0; i < ordered; ++i) prefixes[i] = keyPrefix(places, bytes + i * kCheckRecordLength);
  std::vector<std::int32_t> order = orderedRecords(prefixes, EntryOrder(bytes, places));
  if (markerFound) order.push_back(static_cast<std::int32_t>(ordered + 1));
  return order;
}

std::string sortedListText(const std::vector<std::int32_t>& recordNumbers) {
  // Sized once for the widest number, then each number is written in place: a full
  // register's list is a fifth of a megabyte, built without growing.
  std::int64_t widest = 0;
  for (const std::int32_t number : recordNumbers) {
    widest = std::max<std::int64_t>(widest, number < 0 ? -std::int64_t{number} : number);
  }
  char digits[24];
  const auto widestDigits = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, widest).ptr - digits);
  std::string text(recordNumbers.size() * (widestDigits + 3), '\0');  // a sign, the digits, CR LF
  char* out = text.data();
  char* const end = out + text.size();
  for (const std::int32_t number : recordNumbers) {
    out = std::to_chars(out, end, number).ptr;
    *out++ = '\r';
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace lb
