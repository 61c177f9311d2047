// The engine's ordering agrees with ordering the records key by key on the decoded
// values (a stable sort comparing text bytes, MBF doubles as numbers and 16-bit
// integers as signed), for random registers and random key lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "shared/data/mbf.h"
#include "shared/sort/key_order.h"

namespace lb {
namespace {

constexpr std::size_t kRecord = 53;

// The order as the keys' values give it, compared one key after another.
std::vector<std::int32_t> referenceOrder(std::vector<std::uint8_t> bytes, const std::vector<SortKey>& keys) {
  const std::size_t available = (bytes.size() + kRecord - 1) / kRecord;
  const std::size_t records = std::min<std::size_t>(available, kMostSortedRecords);
  bytes.resize(available * kRecord, 0);
  std::size_t ordered = records;
  bool marker = false;
  for (std::size_t i = 0; i < records; ++i) {
    if (std::memcmp(bytes.data() + i * kRecord + 16, "||||||||", 8) == 0) {
      ordered = i;
      marker = true;
      break;
    }
  }
  const auto value = [&](std::size_t record, const SortKey& key) -> long double {
    const std::uint8_t* field = bytes.data() + record * kRecord + static_cast<std::size_t>(key.position - 1);
    if (key.type == 'I') return decodeInt16(field);
    MbfBytes mbf;
    std::copy_n(field, mbf.size(), mbf.begin());
    return decodeMbf(mbf);
  };
  std::vector<std::int32_t> order(ordered);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
    for (const SortKey& key : keys) {
      const auto x = static_cast<std::size_t>(a);
      const auto y = static_cast<std::size_t>(b);
      int c = 0;
      if (key.type == 'A') {
        c = std::memcmp(bytes.data() + x * kRecord + static_cast<std::size_t>(key.position - 1),
                        bytes.data() + y * kRecord + static_cast<std::size_t>(key.position - 1),
                        static_cast<std::size_t>(key.length));
      } else {
        const long double u = value(x, key);
        const long double v = value(y, key);
        c = u < v ? -1 : (v < u ? 1 : 0);
      }
      if (c != 0) return c < 0;
    }
    return false;
  });
  for (std::int32_t& n : order) ++n;
  if (marker) order.push_back(static_cast<std::int32_t>(ordered + 1));
  return order;
}

// Records whose fields take few values, so that keys tie often: MBF doubles of
// either sign with a few exponents and fractions (zero exponents with stray
// fraction bytes too), integers of either sign, text from a small alphabet.
std::vector<std::uint8_t> randomRegister(std::mt19937& random, std::size_t records) {
  std::vector<std::uint8_t> bytes(records * kRecord);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>("AB C\x82"[random() % 5]);
  for (std::size_t r = 0; r < records; ++r) {
    std::uint8_t* record = bytes.data() + r * kRecord;
    for (const std::size_t at : {std::size_t{0}, std::size_t{41}}) {
      for (std::size_t i = 0; i < 7; ++i) {
        record[at + i] = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : 0);
      }
      record[at + 6] = static_cast<std::uint8_t>(record[at + 6] | (random() % 2 ? 0x80 : 0));
      record[at + 7] = static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : 0x7E + random() % 6);
    }
    const auto category = static_cast<std::uint16_t>(static_cast<int>(random() % 7) - 3);
    record[49] = static_cast<std::uint8_t>(category & 0xFF);
    record[50] = static_cast<std::uint8_t>(category >> 8);
    if (random() % 2) record[50] = static_cast<std::uint8_t>(random() % 3 == 0 ? 0x80 : 0xFF);
  }
  return bytes;
}

SortKey randomKey(std::mt19937& random) {
  switch (random() % 3) {
    case 0: {
      const int length = 1 + static_cast<int>(random() % 20);
      return SortKey{1 + static_cast<int>(random() % static_cast<unsigned>(54 - length)), length, 'A'};
    }
    case 1:
      return SortKey{random() % 2 ? 1 : 42, 8, 'D'};
    default:
      return SortKey{random() % 2 ? 50 : 1 + static_cast<int>(random() % 52), 2, 'I'};
  }
}

TEST(KeyOrderDifferential, AgreesWithKeyByKeyComparison) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> bytes = randomRegister(random, random() % 120);
    if (round % 5 == 0 && !bytes.empty()) bytes.resize(bytes.size() - random() % 40);  // a partial last record
    if (round % 3 == 0 && bytes.size() >= 2 * kRecord) {  // an end marker somewhere
      const std::size_t at = (random() % (bytes.size() / kRecord)) * kRecord + 16;
      std::memcpy(bytes.data() + at, "||||||||", 8);
    }
    std::vector<SortKey> keys;
    const std::size_t count = 1 + random() % 3;
    while (keys.size() < count) keys.push_back(randomKey(random));
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<std::int32_t> expected = referenceOrder(bytes, keys);
    EXPECT_EQ(sortedRecordNumbers(bytes, keys), expected);
    EXPECT_EQ(sortedRecordNumbers(bytes.data(), bytes.size(), keys), expected);
  }
}

TEST(KeyOrderDifferential, AgreesOnAFullRegisterOutOfOrder) {
  // 32,767 records, the most a list holds: check numbers running down, then up,
  // with payees that tie, and the same again with one more record past the limit.
  std::mt19937 random(99);
  std::vector<std::uint8_t> bytes = randomRegister(random, kMostSortedRecords + 1);
  for (std::size_t r = 0; r < kMostSortedRecords + 1; ++r) {
    const long double number = r % 2 ? 40000.0L - static_cast<long double>(r) : static_cast<long double>(r % 977);
    const MbfBytes mbf = encodeMbf(number);
    std::copy(mbf.begin(), mbf.end(), bytes.begin() + static_cast<std::ptrdiff_t>(r * kRecord));
    std::memcpy(bytes.data() + r * kRecord + 16, r % 3 ? "SAME PAYEE         " : "OTHER PAYEE        ", 19);
  }
  const std::vector<SortKey> byNumber = {{1, 8, 'A'}, {1, 8, 'D'}, {17, 19, 'A'}};
  const std::vector<SortKey> byNumberThenPayee = {{1, 8, 'D'}, {17, 19, 'A'}};
  for (const auto& keys : {byNumber, byNumberThenPayee}) {
    EXPECT_EQ(sortedRecordNumbers(bytes, keys), referenceOrder(bytes, keys));
  }
}

TEST(KeyOrderDifferential, TheListTextIsEachNumberAndCrLf) {
  std::mt19937 random(5);
  std::vector<std::int32_t> numbers = {0, 1, 9, 10, 99999, -1, -2147483647 - 1, 2147483647};
  for (int i = 0; i < 1000; ++i) numbers.push_back(static_cast<std::int32_t>(random()));
  std::string expected;
  for (const std::int32_t n : numbers) expected += std::to_string(n) + "\r\n";
  EXPECT_EQ(sortedListText(numbers), expected);
  EXPECT_EQ(sortedListText({7}), "7\r\n");
}

}  // namespace
}  // namespace lb
