// Fuzz target: the sort request, and the engine's ordering held to a naive stable sort.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "shared/data/check_record.h"
#include "shared/data/mbf.h"
#include "shared/sort/sort_request.h"
#include "sort_engine/key_order.h"

namespace {

// -1, 0 or 1: record a against record b by one key, as the engine compares it.
int compareKey(const std::uint8_t* a, const std::uint8_t* b, const lb::SortKey& key) {
  // Key positions count from 1, so position 17 starts at offset 16.
  const std::size_t at = static_cast<std::size_t>(key.position - 1);
  // The eight bytes are decoded first, because the byte order of an MBF number is not its numeric
  // order.
  if (key.type == 'D') {
    lb::MbfBytes x{};
    lb::MbfBytes y{};
    std::copy_n(a + at, 8, x.begin());
    std::copy_n(b + at, 8, y.begin());
    const long double u = lb::decodeMbf(x);
    const long double v = lb::decodeMbf(y);
    return u < v ? -1 : u > v ? 1 : 0;
  }
  if (key.type == 'I') {
    const int u = lb::decodeInt16(a + at);
    const int v = lb::decodeInt16(b + at);
    return u < v ? -1 : u > v ? 1 : 0;
  }
  // Other keys compare as unsigned bytes, so 0x82 sorts after 0x41, and the first difference
  // decides.
  for (int i = 0; i < key.length; ++i) {
    if (a[at + i] != b[at + i]) return a[at + i] < b[at + i] ? -1 : 1;
  }
  return 0;
}

// The records before the first end marker, stably sorted key by key, then the marker.
std::vector<std::int32_t> naiveOrder(std::vector<std::uint8_t> bytes, const std::vector<lb::SortKey>& keys) {
  // A partial last record counts as a whole one: 54 bytes give (54 + 52) / 53 = 2 records. The
  // resize then fills it with zero bytes, or cuts off what lies past record 32767.
  const std::size_t records = std::min<std::size_t>((bytes.size() + 52) / 53, 32767);
  bytes.resize(records * 53, 0);
  std::vector<std::int32_t> numbers;
  std::int32_t marker = 0;
  for (std::size_t r = 0; r < records; ++r) {
    // Eight bars at offsets 16 to 23 mark the end; records after them never enter the order.
    if (std::string(bytes.begin() + static_cast<long>(r * 53 + 16), bytes.begin() + static_cast<long>(r * 53 + 24)) ==
        "||||||||") {
      marker = static_cast<std::int32_t>(r + 1);
      break;
    }
    numbers.push_back(static_cast<std::int32_t>(r + 1));
  }
  // Later keys are consulted only on a tie, and records equal in all keys stay in register order.
  std::stable_sort(numbers.begin(), numbers.end(), [&](std::int32_t x, std::int32_t y) {
    for (const lb::SortKey& key : keys) {
      const int c =
          compareKey(&bytes[static_cast<std::size_t>(x - 1) * 53], &bytes[static_cast<std::size_t>(y - 1) * 53], key);
      if (c != 0) return c < 0;
    }
    return false;
  });
  // The marker goes last whatever its own bytes would sort as; 0 means none was found, since
  // record numbers start at 1.
  if (marker != 0) numbers.push_back(marker);
  return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string line = in.ConsumeRandomLengthString(200);
  std::string why;
  std::optional<lb::ParsedSortRequest> request = lb::parseSortRequest(line, &why);
  if (request) {
    FUZZ_CHECK(!request->keys.empty() && request->keys.size() <= 3 && request->recordLength == 53);
    for (const lb::SortKey& key : request->keys) {
      FUZZ_CHECK(key.position >= 1 && key.length >= 1 && key.position + key.length - 1 <= 53);
    }
  } else {
    FUZZ_CHECK(!why.empty());
  }
  // Keys of the request's forms drawn from the input, over a register drawn from it.
  std::vector<lb::SortKey> keys;
  const int count = in.ConsumeIntegralInRange<int>(1, 3);
  for (int i = 0; i < count; ++i) {
    const char type = "ADI"[in.ConsumeIntegralInRange<int>(0, 2)];
    const int length = type == 'D' ? 8 : type == 'I' ? 2 : in.ConsumeIntegralInRange<int>(1, 53);
    // The key must end inside the 53-byte record: with length 8 the highest position is 46, whose
    // last byte is 53.
    const int position = in.ConsumeIntegralInRange<int>(1, 54 - length);
    keys.push_back(lb::SortKey{position, length, type});
  }
  // Few distinct byte values, so that equal keys (and stability) matter.
  std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
  const bool coarse = !bytes.empty() && bytes[0] % 2 == 0;
  if (coarse) {
    // Multiples of 4 become bars, which makes end markers likely; the rest become 0, 0x41 or 0x82,
    // as 5 gives 2 * 0x41 = 0x82.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(b % 4 == 0 ? '|' : (b % 3) * 0x41);
  }
  const std::vector<std::int32_t> order = lb::sortedRecordNumbers(bytes, keys);
  FUZZ_CHECK(order == naiveOrder(bytes, keys));
  const std::string text = lb::sortedListText(order);
  std::string expected;
  for (const std::int32_t n : order) expected += std::to_string(n) + "\r\n";
  FUZZ_CHECK(text == expected);
  // A request built with these keys parses back to them.
  std::string keyText;
  // A D key at position 17 is written as 17\8\A\D\.
  for (const lb::SortKey& key : keys) {
    keyText += std::to_string(key.position) + "\\" + std::to_string(key.length) + "\\A\\" + key.type + "\\";
  }
  keyText += "0\\N\\D\\1\\8\\D\\L\\1\\0";
  const std::optional<lb::ParsedSortRequest> rebuilt =
      lb::parseSortRequest(lb::buildSortRequest('C', 'B', "HOUSE", keyText), &why);
  FUZZ_CHECK(rebuilt.has_value());
  // Equal counts must hold before the loop indexes both lists together.
  FUZZ_CHECK(rebuilt->keys.size() == keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    FUZZ_CHECK(rebuilt->keys[i].position == keys[i].position && rebuilt->keys[i].length == keys[i].length &&
               rebuilt->keys[i].type == keys[i].type);
  }
  return 0;
}
