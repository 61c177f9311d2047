// The fast paths of the record fields agree with the general ones: the check-number
// split of whole numbers with the split of the plain number text, and MBF doubles
// built from their bits with the value computed by ldexp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "shared/data/check_record.h"
#include "shared/data/mbf.h"
#include "shared/number/number_scan.h"
#include "shared/number/number_text.h"

namespace lb {
namespace {

// The split as written out: the plain text's first digit and its rest's leading number.
std::optional<CheckNumber> referenceSplit(long double stored) {
  const std::string text = plainNumberText(std::fabs(stored));
  if (text[0] < '1' || text[0] > '9') return std::nullopt;
  const long double number = leadingNumber(std::string_view(text).substr(1));
  if (!(number > 0)) return std::nullopt;
  return CheckNumber{text[0] - '0', number};
}

TEST(WholeFields, CheckNumberSplitAgreesWithThePlainTextSplit) {
  std::mt19937_64 random(8001);
  for (int i = 0; i < 100000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    long double stored = static_cast<long double>(random() % static_cast<std::uint64_t>(std::pow(10.0L, digits)));
    if (i % 4 == 1) stored = -stored;
    if (i % 4 == 2) stored += static_cast<long double>(random() % 100) / 100;
    if (i % 16 == 3) stored = std::pow(10.0L, digits) * static_cast<long double>(1 + random() % 9);
    CheckRecord record;
    record.accountCheckNumber = stored;
    const std::optional<CheckNumber> got = decodeCheckNumber(record);
    const std::optional<CheckNumber> want = referenceSplit(stored);
    ASSERT_EQ(got.has_value(), want.has_value()) << static_cast<double>(stored);
    if (!got) continue;
    ASSERT_EQ(got->account, want->account) << static_cast<double>(stored);
    ASSERT_EQ(got->number, want->number) << static_cast<double>(stored);
  }
}

TEST(WholeFields, MbfDecodingAgreesWithLdexp) {
  std::mt19937_64 random(8002);
  for (int i = 0; i < 100000; ++i) {
    MbfBytes bytes;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    if (i % 8 == 0) bytes[7] = static_cast<std::uint8_t>(i / 8 % 256);  // every exponent
    std::uint64_t fraction = bytes[6] & 0x7F;
    for (int k = 5; k >= 0; --k) fraction = (fraction << 8) | bytes[static_cast<std::size_t>(k)];
    const long double magnitude =
        std::ldexp(static_cast<long double>((std::uint64_t{1} << 55) | fraction), bytes[7] - 129 - 55);
    const long double want = bytes[7] == 0 ? 0 : (bytes[6] & 0x80) ? -magnitude : magnitude;
    const long double got = decodeMbf(bytes);
    ASSERT_TRUE(got == want && std::signbit(got) == std::signbit(want)) << i;
  }
}

}  // namespace
}  // namespace lb
