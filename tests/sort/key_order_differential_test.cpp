// The engine's ordering agrees with ordering the records key by key on the decoded
// values (a stable sort comparing text bytes, MBF doubles as numbers and 16-bit
// integers as signed), for random registers and random key lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "shared/data/mbf.h"
#include "sort_engine/key_order.h"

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
    case 1: return SortKey{random() % 2 ? 1 : 42, 8, 'D'};
    default: return SortKey{random() % 2 ? 50 : 1 + static_cast<int>(random() % 52), 2, 'I'};
  }
}

TEST(KeyOrderDifferential, AgreesWithKeyByKeyComparison) {
  std::mt19937 random(20261220);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> bytes = randomRegister(random, random() % 120);
    if (round % 5 == 0 && !bytes.empty()) bytes.resize(bytes.size() - random() % 40);  // a partial last record
    if (round % 3 == 0 && bytes.size() >= 2 * kRecord) {                               // an end marker somewhere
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

// Registers as the check-entry program writes them: whole check numbers of a few
// accounts (some repeated), dates from a small set or blank, payees and groups from
// pools (blanks and bytes above 127 among them), amounts in cents of either sign,
// zero and zero with stray fraction bytes, categories of either sign.
std::vector<std::uint8_t> ledgerRegister(std::mt19937& random, std::size_t records, std::size_t payees,
                                         std::size_t dates) {
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<std::string> payeePool = {std::string(19, ' '), "ACME TOOL & DIE    ", "\x82T\xE9 CAF\x90          "};
  while (payeePool.size() < payees) {
    std::string name(19, ' ');
    const std::size_t length = 1 + pick(19);
    for (std::size_t i = 0; i < length; ++i) name[i] = "AB \x82Z\xFF"[pick(6)];
    payeePool.push_back(name);
  }
  std::vector<std::string> datePool = {"        ", "82-12-31", " 3- 1- 5"};
  while (datePool.size() < dates) {
    char date[9];
    std::snprintf(date, sizeof date, "%02zu-%02zu-%02zu", 80 + pick(20), 1 + pick(12), 1 + pick(31));
    datePool.emplace_back(date, 8);
  }
  const std::vector<std::string> groupPool = {"      ", "CHURCH", "UTIL  ", "\xC4\xC4\xC4   "};
  std::vector<std::uint8_t> bytes(records * kRecord);
  for (std::size_t r = 0; r < records; ++r) {
    std::uint8_t* record = bytes.data() + r * kRecord;
    const long double check = r % 7 == 0 ? 3001.0L : static_cast<long double>((1 + pick(9)) * 100000 + pick(99999));
    const MbfBytes number = encodeMbf(r % 11 == 0 ? -check : check);
    std::copy(number.begin(), number.end(), record);
    std::memcpy(record + 8, datePool[pick(datePool.size())].data(), 8);
    std::memcpy(record + 16, payeePool[pick(payeePool.size())].data(), 19);
    std::memcpy(record + 35, groupPool[pick(groupPool.size())].data(), 6);
    const long double cents = static_cast<long double>(static_cast<int>(pick(200001)) - 50000);
    MbfBytes amount = encodeMbf(pick(9) == 0 ? 0.0L : cents / 100);
    if (pick(13) == 0) amount = {0x12, 0x34, 0, 0, 0, 0, 0xFF, 0x00};  // still zero
    std::copy(amount.begin(), amount.end(), record + 41);
    encodeInt16(static_cast<std::int16_t>(static_cast<int>(pick(80)) - 4), record + 49);
    encodeInt16(static_cast<std::int16_t>(pick(3)), record + 51);
  }
  return bytes;
}

TEST(KeyOrderDifferential, TheProgramsRequestsAgreeOnLedgerRegisters) {
  // The keys of the six reports, the check number, amount, category, date, payee and
  // group orders; registers with few values (long runs of ties) and with many.
  const std::vector<std::vector<SortKey>> requests = {
      {{1, 8, 'D'}, {17, 19, 'A'}},
      {{42, 8, 'D'}, {9, 8, 'A'}, {1, 8, 'D'}},
      {{50, 2, 'I'}, {9, 8, 'A'}, {1, 8, 'D'}},
      {{9, 8, 'A'}, {17, 19, 'A'}, {1, 8, 'D'}},
      {{17, 19, 'A'}, {9, 8, 'A'}, {1, 8, 'D'}},
      {{36, 6, 'A'}, {9, 8, 'A'}, {1, 8, 'D'}},
  };
  struct Shape {
    std::size_t records, payees, dates;
  };
  std::mt19937 random(4242);
  for (const Shape shape :
       {Shape{3000, 4, 5}, Shape{3000, 60, 366}, Shape{5000, 4000, 3000}, Shape{kMostSortedRecords, 200, 400}}) {
    std::vector<std::uint8_t> bytes = ledgerRegister(random, shape.records, shape.payees, shape.dates);
    if (shape.records < kMostSortedRecords)
      std::memcpy(bytes.data() + (shape.records - 1) * kRecord + 16, "||||||||", 8);
    for (const auto& keys : requests) {
      SCOPED_TRACE(std::to_string(shape.records) + " records, first key at " + std::to_string(keys[0].position));
      EXPECT_EQ(sortedRecordNumbers(bytes.data(), bytes.size(), keys), referenceOrder(bytes, keys));
    }
  }
}

TEST(KeyOrderDifferential, WideKeysAgreeOnManyDistinctValues) {
  // Every text of the record's width, doubles of every bit pattern and three keys
  // of the widest kinds: each key's values mostly distinct, and then mostly equal.
  std::mt19937 random(77);
  for (const unsigned spread : {256u, 3u}) {
    std::vector<std::uint8_t> bytes(20000 * kRecord);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random() % spread);
    for (const auto& keys : std::vector<std::vector<SortKey>>{{{1, 53, 'A'}},
                                                              {{42, 8, 'D'}, {1, 8, 'D'}, {9, 8, 'D'}},
                                                              {{2, 8, 'A'}, {45, 9, 'A'}, {50, 2, 'I'}},
                                                              {{17, 19, 'A'}, {1, 30, 'A'}}}) {
      SCOPED_TRACE("spread " + std::to_string(spread) + ", keys " + std::to_string(keys.size()));
      EXPECT_EQ(sortedRecordNumbers(bytes.data(), bytes.size(), keys), referenceOrder(bytes, keys));
    }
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
