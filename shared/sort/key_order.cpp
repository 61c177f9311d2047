// Orders a register's records by text, MBF double and 16-bit integer keys.
#include "shared/sort/key_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>

#include "shared/data/check_record.h"
#include "shared/data/mbf.h"

namespace lb {

namespace {

// How the records are ordered. Each key of a record becomes a number that orders as
// the key's values do, equal values giving equal numbers: a text key of up to 8
// bytes, an MBF double or a 16-bit integer gives a 64-bit order number, of which only
// the bits that differ somewhere in the register are kept; a longer text key, or one
// with more than 32 such bits, gives the rank of its value among the register's
// distinct values. The first key and the keys after it that fit make one word, and
// the record places are sorted by it with a stable radix sort. Runs of equal words
// are then ordered by the remaining keys: by comparing the records where the runs
// are few and short, otherwise by radix sorts on the remaining keys' words and then
// on the run's rank. Records with equal keys keep their register order: the order a
// stable sort comparing the keys gives.

constexpr std::size_t kPayeeOffset = 16;
constexpr char kEndMarker[] = "||||||||";
constexpr std::size_t kEndMarkerLength = sizeof(kEndMarker) - 1;

using Place = std::uint16_t;  // a record's place in the register, 0 to 32,766
static_assert(kMostSortedRecords - 1 <= std::numeric_limits<Place>::max());

bool isEndMarkerRecord(const std::uint8_t* record) {
  return std::memcmp(record + kPayeeOffset, kEndMarker, kEndMarkerLength) == 0;
}

// The records to order, read where they lie; a partial last record reads as padded
// with zero bytes, from a copy of its own.
class Records {
 public:
  Records(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes) {
    const std::size_t available = (size + kCheckRecordLength - 1) / kCheckRecordLength;
    count_ = std::min<std::size_t>(available, kMostSortedRecords);
    whole_ = std::min(count_, size / kCheckRecordLength);
    if (whole_ < count_) {  // the last record counted is cut short
      padded_.fill(0);
      std::copy(bytes + whole_ * kCheckRecordLength, bytes + size, padded_.begin());
    }
  }

  std::size_t count() const { return count_; }
  const std::uint8_t* at(std::size_t i) const {
    return i < whole_ ? bytes_ + i * kCheckRecordLength : padded_.data();
  }

  // Calls visit(place, record) for the places 0 to count - 1, in order.
  template <typename Visit>
  void forEach(std::size_t count, Visit visit) const {
    const std::size_t whole = std::min(count, whole_);
    const std::uint8_t* record = bytes_;
    for (std::size_t i = 0; i < whole; ++i, record += kCheckRecordLength) visit(i, record);
    if (whole < count) visit(whole, padded_.data());
  }

  // The records before the first end marker; `markerFound` says whether there is one.
  std::size_t beforeMarker(bool& markerFound) const {
    markerFound = false;
    for (std::size_t i = 0; i < count_; ++i) {
      if (isEndMarkerRecord(at(i))) {
        markerFound = true;
        return i;
      }
    }
    return count_;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t count_ = 0;
  std::size_t whole_ = 0;  // records wholly in the bytes
  std::array<std::uint8_t, kCheckRecordLength> padded_{};
};

// The 8 bytes at `bytes` as one number, the first byte the lowest.
std::uint64_t littleEndian64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, bytes, sizeof value);
  } else {
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  }
  return value;
}

// The first `length` bytes (at most 8) at `bytes` as one number, the first byte the
// highest; the bytes past `length` count as zero.
std::uint64_t bigEndianPrefix(const std::uint8_t* bytes, std::size_t length) {
  std::uint8_t eight[8] = {};
  std::memcpy(eight, bytes, std::min<std::size_t>(length, 8));
  std::uint64_t value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, eight, sizeof value);
    return __builtin_bswap64(value);
  }
  for (const std::uint8_t b : eight) value = (value << 8) | b;
  return value;
}

constexpr std::uint64_t kMiddle = std::uint64_t{1} << 63;

// An MBF double is zero whenever its exponent byte is; otherwise its magnitude grows
// with the exponent byte and then with the fraction, which is just the order of
// (exponent << 55 | fraction). Positive values go above 2^63, negative ones below it
// in mirror order, and every zero at 2^63 itself, so equal values (every zero among
// them) get equal numbers.
std::uint64_t mbfBitsOrder(const std::uint8_t* field) {
  const std::uint64_t bits = littleEndian64(field);
  const std::uint64_t exponent = bits >> 56;
  if (exponent == 0) return kMiddle;
  const std::uint64_t magnitude = (exponent << 55) | (bits & ((std::uint64_t{1} << 55) - 1));
  return (bits & (std::uint64_t{1} << 55)) != 0 ? kMiddle - magnitude : kMiddle + magnitude;
}

// decodeMbf is exact when the long double holds the 56-bit mantissa; only then is
// the order of the bits the order of the decoded values. Elsewhere the long double
// is a double and the doubles are ordered as decoded: the number is the double's
// bits, made to order as its value.
constexpr bool kMbfOrderIsValueOrder = std::numeric_limits<long double>::digits >= 56;
static_assert(kMbfOrderIsValueOrder || std::numeric_limits<long double>::digits == 53);

std::uint64_t mbfOrder(const std::uint8_t* field) {
  if constexpr (kMbfOrderIsValueOrder) {
    return mbfBitsOrder(field);
  } else {
    MbfBytes mbf;
    std::copy_n(field, mbf.size(), mbf.begin());
    const auto value = static_cast<double>(decodeMbf(mbf));
    if (value == 0) return kMiddle;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return value < 0 ? ~bits : bits | kMiddle;
  }
}

std::uint64_t int16Order(const std::uint8_t* field) {
  const auto bits = static_cast<std::uint16_t>(field[0] | (field[1] << 8));
  return std::uint64_t{static_cast<std::uint16_t>(bits ^ 0x8000u)} << 48;
}

// Text keys longer than this are ranked; shorter ones, doubles and integers are
// ordered by their bits, unless more than kMostPlainBits of them differ.
constexpr std::size_t kLongestBitsKey = 8;
constexpr unsigned kMostPlainBits = 32;

// One key: where it lies in the record and how its number is made.
struct KeyPlan {
  std::size_t offset = 0;
  std::size_t length = 0;
  char type = 'A';
  std::uint64_t textMask = 0;  // text of up to 8 bytes: the bits of its bytes in the order number
  bool bitsPlanned = false;
  bool ranked = false;
  unsigned bits = 0;  // of the key's number

  // Keys ordered by their bits: the bits that differ in some record. When they lie
  // side by side they are shifted down and masked; otherwise they are gathered byte
  // by byte, the highest byte first, each byte's kept bits moved together.
  std::uint64_t differing = 0;
  unsigned low = 0;  // the lowest differing bit
  bool contiguous = true;
  struct Gather {
    unsigned shift = 0;  // of the byte in the order number
    unsigned bits = 0;
    std::array<std::uint8_t, 256> kept{};
  };
  std::vector<Gather> gathers;

  // Ranked keys: each record's rank among the register's distinct values of the key.
  std::unique_ptr<std::uint16_t[]> ranks;

  bool longText() const { return type == 'A' && length > kLongestBitsKey; }

  // Keys of up to 8 bytes: a number that orders as the key's values.
  std::uint64_t orderNumber(const std::uint8_t* record) const {
    const std::uint8_t* field = record + offset;
    if (type == 'D') return mbfOrder(field);
    if (type == 'I') return int16Order(field);
    if (offset + 8 <= kCheckRecordLength) return bigEndianPrefix(field, 8) & textMask;  // one load
    return bigEndianPrefix(field, length);
  }

  std::uint64_t number(const std::uint8_t* record, std::size_t place) const {
    if (ranked) return ranks[place];
    const std::uint64_t order = orderNumber(record);
    if (contiguous) return (order & differing) >> low;
    std::uint64_t kept = 0;
    for (const Gather& g : gathers) kept = (kept << g.bits) | g.kept[(order >> g.shift) & 0xFF];
    return kept;
  }
};

// The bits of the order number that differ between some records.
void planBits(KeyPlan& key, const Records& records, std::size_t count) {
  if (key.bitsPlanned) return;
  key.bitsPlanned = true;
  const std::uint64_t first = key.orderNumber(records.at(0));
  std::uint64_t differing = 0;
  records.forEach(count, [&](std::size_t, const std::uint8_t* record) { differing |= key.orderNumber(record) ^ first; });
  key.differing = differing;
  key.bits = static_cast<unsigned>(std::popcount(differing));
  if (differing == 0) return;
  key.low = static_cast<unsigned>(std::countr_zero(differing));
  key.contiguous = key.bits == 64 || std::has_single_bit((differing >> key.low) + 1);
  if (key.contiguous) return;
  for (int byte = 7; byte >= 0; --byte) {
    const auto shift = static_cast<unsigned>(8 * byte);
    const auto mask = static_cast<unsigned>((differing >> shift) & 0xFF);
    if (mask == 0) continue;
    KeyPlan::Gather g;
    g.shift = shift;
    g.bits = static_cast<unsigned>(std::popcount(mask));
    for (unsigned value = 0; value < 256; ++value) {
      unsigned kept = 0;
      for (int bit = 7; bit >= 0; --bit) {
        if ((mask >> bit) & 1) kept = (kept << 1) | ((value >> bit) & 1);
      }
      g.kept[value] = static_cast<std::uint8_t>(kept);
    }
    key.gathers.push_back(g);
  }
}

// -1, 0 or 1 as the `length` bytes at a come before, equal or after those at b,
// compared as unsigned bytes, 8 at a time.
int compareText(const std::uint8_t* a, const std::uint8_t* b, std::size_t length) {
  std::size_t at = 0;
  for (; at + 8 <= length; at += 8) {
    const std::uint64_t x = bigEndianPrefix(a + at, 8);
    const std::uint64_t y = bigEndianPrefix(b + at, 8);
    if (x != y) return x < y ? -1 : 1;
  }
  if (at == length) return 0;
  const std::uint64_t x = bigEndianPrefix(a + at, length - at);
  const std::uint64_t y = bigEndianPrefix(b + at, length - at);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// -1, 0 or 1 as record a's key comes before, with or after record b's.
int compareKey(const KeyPlan& key, const std::uint8_t* a, const std::uint8_t* b) {
  if (key.longText()) return compareText(a + key.offset, b + key.offset, key.length);
  const std::uint64_t x = key.orderNumber(a);
  const std::uint64_t y = key.orderNumber(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15u;

// Long text values: where they lie in a record.
struct TextValues {
  std::size_t offset;
  std::size_t length;  // more than 8
  using Value = const std::uint8_t*;
  Value of(const std::uint8_t* record) const { return record + offset; }
  std::uint64_t hash(Value text) const {
    std::uint64_t h = length;
    std::size_t at = 0;
    for (; at + 8 < length; at += 8) h = (h ^ littleEndian64(text + at)) * kOdd;
    h = (h ^ littleEndian64(text + length - 8)) * kOdd;  // the tail, overlapping
    return h ^ (h >> 29);
  }
  bool same(Value a, Value b) const {
    std::uint64_t differ = 0;
    std::size_t at = 0;
    for (; at + 8 < length; at += 8) differ |= littleEndian64(a + at) ^ littleEndian64(b + at);
    return (differ | (littleEndian64(a + length - 8) ^ littleEndian64(b + length - 8))) == 0;
  }
  bool less(Value a, Value b) const { return compareText(a, b, length) < 0; }
};

// Values of up to 8 bytes: their order numbers.
struct NumberValues {
  const KeyPlan* key;
  using Value = std::uint64_t;
  Value of(const std::uint8_t* record) const { return key->orderNumber(record); }
  std::uint64_t hash(Value value) const {
    const std::uint64_t h = (value ^ (value >> 32)) * kOdd;
    return h ^ (h >> 29);
  }
  bool same(Value a, Value b) const { return a == b; }
  bool less(Value a, Value b) const { return a < b; }
};

// Each record's rank among the distinct values of the key (equal values, equal
// ranks; ranks in the order of the values). The distinct values are found through a
// hash table that grows with them, then ordered among themselves.
template <typename Values>
void rankValues(KeyPlan& key, const Records& records, std::size_t count, const Values& values) {
  key.ranked = true;
  key.ranks = std::make_unique_for_overwrite<std::uint16_t[]>(count);
  std::uint16_t* const ids = key.ranks.get();  // first the distinct value's number, then its rank
  std::vector<typename Values::Value> distinct;
  unsigned slotBits = 6;
  std::vector<std::uint16_t> slots(std::size_t{1} << slotBits, 0);  // distinct value number + 1, or 0: free
  records.forEach(count, [&](std::size_t i, const std::uint8_t* record) {
    const typename Values::Value value = values.of(record);
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = values.hash(value) >> (64 - slotBits);
    for (;; slot = (slot + 1) & mask) {
      const std::uint16_t held = slots[slot];
      if (held == 0) {
        ids[i] = static_cast<std::uint16_t>(distinct.size());
        distinct.push_back(value);
        slots[slot] = static_cast<std::uint16_t>(distinct.size());
        break;
      }
      if (values.same(distinct[held - 1u], value)) {
        ids[i] = static_cast<std::uint16_t>(held - 1u);
        break;
      }
    }
    if (2 * distinct.size() > slots.size()) {  // at most half full: probes stay short
      ++slotBits;
      std::vector<std::uint16_t> larger(std::size_t{1} << slotBits, 0);
      for (std::size_t id = 0; id < distinct.size(); ++id) {
        std::size_t at = values.hash(distinct[id]) >> (64 - slotBits);
        while (larger[at] != 0) at = (at + 1) & (larger.size() - 1);
        larger[at] = static_cast<std::uint16_t>(id + 1);
      }
      slots.swap(larger);
    }
  });
  std::vector<std::uint16_t>().swap(slots);
  std::vector<std::uint16_t> byValue(distinct.size());
  std::iota(byValue.begin(), byValue.end(), std::uint16_t{0});
  std::sort(byValue.begin(), byValue.end(),
            [&](std::uint16_t a, std::uint16_t b) { return values.less(distinct[a], distinct[b]); });
  std::vector<std::uint16_t> rankOf(distinct.size());
  for (std::size_t r = 0; r < byValue.size(); ++r) rankOf[byValue[r]] = static_cast<std::uint16_t>(r);
  for (std::size_t i = 0; i < count; ++i) ids[i] = rankOf[ids[i]];
  key.bits = distinct.size() <= 1 ? 0 : static_cast<unsigned>(std::bit_width(distinct.size() - 1));
}

// A key's number takes too many bits to be its value's bits: it is ranked.
bool isWide(KeyPlan& key, const Records& records, std::size_t count) {
  if (key.longText()) return true;
  planBits(key, records, count);
  return key.bits > kMostPlainBits;
}

// Makes the key's number, ranking its values where their bits are too many.
void planKey(KeyPlan& key, const Records& records, std::size_t count) {
  if (key.ranked || !isWide(key, records, count)) return;
  if (key.longText()) {
    rankValues(key, records, count, TextValues{key.offset, key.length});
  } else {
    rankValues(key, records, count, NumberValues{&key});
  }
}

std::vector<KeyPlan> keyPlans(const std::vector<SortKey>& keys) {
  std::vector<KeyPlan> plans(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    KeyPlan& plan = plans[k];
    plan.offset = static_cast<std::size_t>(keys[k].position - 1);
    plan.length = static_cast<std::size_t>(keys[k].length);
    plan.type = keys[k].type;
    plan.textMask = plan.length >= 8 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} >> (8 * plan.length));
  }
  return plans;
}

// Keys whose numbers are packed into one word, the most significant first.
struct Word {
  std::vector<const KeyPlan*> keys;
  unsigned bits = 0;
};

// The words, the least significant first: the keys from the last one up, as many
// to a word as 64 bits hold. Keys of no bits (one value in every record) order
// nothing and are left out.
std::vector<Word> packWords(const std::vector<const KeyPlan*>& keys) {
  std::vector<Word> words;
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    if ((*key)->bits == 0) continue;
    if (words.empty() || words.back().bits + (*key)->bits > 64) words.emplace_back();
    Word& word = words.back();
    word.keys.insert(word.keys.begin(), *key);
    word.bits += (*key)->bits;
  }
  return words;
}

// Digits of at most this many bits: the counts of one radix pass stay in 8 KiB.
constexpr unsigned kMostDigitBits = 11;

// Sorts the places by the word's number of each record (its place indexes
// `numbers`), keeping the order of places with equal numbers: a least-significant-
// digit radix sort in as few passes as digits of at most 11 bits allow. The sorted
// places end in `places`; `spare` is work space of the same size.
template <typename Number>
void radixSort(Place*& places, Place*& spare, const Number* numbers, std::size_t count, unsigned bits) {
  if (bits == 0) return;
  const unsigned passes = (bits + kMostDigitBits - 1) / kMostDigitBits;
  const unsigned digit = (bits + passes - 1) / passes;
  const Number mask = static_cast<Number>((Number{1} << digit) - 1);
  std::array<std::uint32_t, std::size_t{1} << kMostDigitBits> counts;
  for (unsigned pass = 0; pass < passes; ++pass) {
    const unsigned shift = pass * digit;
    std::fill_n(counts.begin(), std::size_t{1} << digit, 0u);
    for (std::size_t i = 0; i < count; ++i) ++counts[(numbers[i] >> shift) & mask];
    if (counts[(numbers[0] >> shift) & mask] == count) continue;  // one digit for all
    std::uint32_t at = 0;
    for (std::size_t d = 0; d < (std::size_t{1} << digit); ++d) {
      const std::uint32_t here = counts[d];
      counts[d] = at;
      at += here;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const Place place = places[i];
      spare[counts[(numbers[place] >> shift) & mask]++] = place;
    }
    std::swap(places, spare);
  }
}

// Each record's number for the word, in register order.
template <typename Number>
std::unique_ptr<Number[]> wordNumbers(const Word& word, const Records& records, std::size_t count) {
  auto numbers = std::make_unique_for_overwrite<Number[]>(count);
  records.forEach(count, [&](std::size_t i, const std::uint8_t* record) {
    std::uint64_t number = 0;
    for (const KeyPlan* key : word.keys) number = (number << key->bits) | key->number(record, i);
    numbers[i] = static_cast<Number>(number);
  });
  return numbers;
}

// The places sorted by the words, the least significant first.
void sortByWords(const std::vector<const KeyPlan*>& keys, const Records& records, std::size_t count,
                 Place*& places, Place*& spare) {
  for (const Word& word : packWords(keys)) {
    if (word.bits <= 32) {
      radixSort(places, spare, wordNumbers<std::uint32_t>(word, records, count).get(), count, word.bits);
    } else {
      radixSort(places, spare, wordNumbers<std::uint64_t>(word, records, count).get(), count, word.bits);
    }
  }
}

// The runs of places with equal leading numbers, once sorted by them.
struct Ties {
  std::size_t runs = 0;
  std::size_t tied = 0;  // places in runs of more than one
  std::size_t work = 0;  // of sorting each such run by comparisons: its length times its bits
};

template <typename Number>
Ties tiesOf(const Place* places, const Number* numbers, std::size_t count) {
  Ties ties;
  for (std::size_t i = 0; i < count;) {
    std::size_t j = i + 1;
    while (j < count && numbers[places[j]] == numbers[places[i]]) ++j;
    const std::size_t length = j - i;
    ++ties.runs;
    if (length > 1) {
      ties.tied += length;
      ties.work += length * static_cast<std::size_t>(std::bit_width(length));
    }
    i = j;
  }
  return ties;
}

// Sorting the runs by comparing records is chosen while its work stays below this
// many times the number of records; beyond it the rest of the keys are ranked and
// radix sorted.
constexpr std::size_t kComparisonWork = 2;

// The records ordered by the leading keys' word, then the ties among them by the
// rest of the keys: few ties by comparing the records, many by a radix sort on the
// run's rank (the most significant) and the rest of the keys.
template <typename Number>
void sortLeadThenRest(const Word& lead, const std::vector<KeyPlan*>& rest, const Records& records,
                      std::size_t count, Place*& places, Place*& spare) {
  std::unique_ptr<Number[]> numbers = wordNumbers<Number>(lead, records, count);
  radixSort(places, spare, numbers.get(), count, lead.bits);
  if (rest.empty()) return;
  const Ties ties = tiesOf(places, numbers.get(), count);
  if (ties.tied == 0) return;
  if (ties.work <= kComparisonWork * count) {
    const auto less = [&](Place a, Place b) {
      const std::uint8_t* x = records.at(a);
      const std::uint8_t* y = records.at(b);
      for (const KeyPlan* key : rest) {
        const int c = compareKey(*key, x, y);
        if (c != 0) return c < 0;
      }
      return a < b;
    };
    for (std::size_t i = 0; i < count;) {
      std::size_t j = i + 1;
      while (j < count && numbers[places[j]] == numbers[places[i]]) ++j;
      if (j - i > 1) std::sort(places + i, places + j, less);
      i = j;
    }
    return;
  }
  KeyPlan run;
  run.ranked = true;
  run.ranks = std::make_unique_for_overwrite<std::uint16_t[]>(count);
  std::uint16_t rank = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && numbers[places[i]] != numbers[places[i - 1]]) ++rank;
    run.ranks[places[i]] = rank;
  }
  run.bits = static_cast<unsigned>(std::bit_width(ties.runs - 1));
  numbers.reset();
  std::vector<const KeyPlan*> keys = {&run};
  for (KeyPlan* key : rest) {
    planKey(*key, records, count);
    keys.push_back(key);
  }
  sortByWords(keys, records, count, places, spare);
}

// The places 0 to count - 1 in the order of the keys. The leading word holds the
// first key (ranked if its bits are too many) and the keys after it while they are
// not too wide and fit; the rest of the keys only order ties.
std::unique_ptr<Place[]> orderedPlaces(const std::vector<SortKey>& keys, const Records& records, std::size_t count) {
  auto places = std::make_unique_for_overwrite<Place[]>(count);
  std::iota(places.get(), places.get() + count, Place{0});
  if (count < 2) return places;
  std::vector<KeyPlan> plans = keyPlans(keys);
  Word lead;
  std::size_t leading = 0;
  for (KeyPlan& key : plans) {
    if (leading > 0 && isWide(key, records, count)) break;
    planKey(key, records, count);
    if (lead.bits + key.bits > 64) break;
    lead.keys.push_back(&key);
    lead.bits += key.bits;
    ++leading;
  }
  std::vector<KeyPlan*> rest;
  for (std::size_t k = leading; k < plans.size(); ++k) rest.push_back(&plans[k]);
  auto spare = std::make_unique_for_overwrite<Place[]>(count);
  Place* sorted = places.get();
  Place* other = spare.get();
  if (lead.bits <= 32) {
    sortLeadThenRest<std::uint32_t>(lead, rest, records, count, sorted, other);
  } else {
    sortLeadThenRest<std::uint64_t>(lead, rest, records, count, sorted, other);
  }
  if (sorted != places.get()) return spare;
  return places;
}

}  // namespace

std::vector<std::int32_t> sortedRecordNumbers(std::vector<std::uint8_t> registerBytes,
                                              const std::vector<SortKey>& keys) {
  return sortedRecordNumbers(registerBytes.data(), registerBytes.size(), keys);
}

std::vector<std::int32_t> sortedRecordNumbers(const std::uint8_t* bytes, std::size_t size,
                                              const std::vector<SortKey>& keys) {
  const Records records(bytes, size);
  bool markerFound = false;
  const std::size_t ordered = records.beforeMarker(markerFound);
  const std::unique_ptr<Place[]> places = orderedPlaces(keys, records, ordered);
  std::vector<std::int32_t> numbers(ordered + (markerFound ? 1 : 0));
  std::int32_t* out = numbers.data();
  for (std::size_t i = 0; i < ordered; ++i) out[i] = std::int32_t{places[i]} + 1;
  if (markerFound) out[ordered] = static_cast<std::int32_t>(ordered + 1);
  return numbers;
}

namespace {

// Two decimal digits of each number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The decimal digits of a number below 100,000 (every record number is), at `out`.
char* putSmallNumber(char* out, std::uint32_t n) {
  const auto pair = [](std::uint32_t v) { return kDigitPairs.data() + 2 * v; };
  if (n < 10) {
    *out++ = static_cast<char>('0' + n);
  } else if (n < 100) {
    out = std::copy_n(pair(n), 2, out);
  } else if (n < 1000) {
    *out++ = static_cast<char>('0' + n / 100);
    out = std::copy_n(pair(n % 100), 2, out);
  } else if (n < 10000) {
    out = std::copy_n(pair(n / 100), 2, out);
    out = std::copy_n(pair(n % 100), 2, out);
  } else {
    *out++ = static_cast<char>('0' + n / 10000);
    out = std::copy_n(pair(n / 100 % 100), 2, out);
    out = std::copy_n(pair(n % 100), 2, out);
  }
  return out;
}

constexpr std::int32_t kSmallNumbers = 100000;

}  // namespace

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
    if (number >= 0 && number < kSmallNumbers) {
      out = putSmallNumber(out, static_cast<std::uint32_t>(number));
    } else {
      out = std::to_chars(out, end, number).ptr;
    }
    *out++ = '\r';
    *out++ = '\n';
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

}  // namespace lb
