// The 53-byte check record, the check-number split, the printed date and the end marker.
#include "shared/data/check_record.h"

#include <algorithm>
#include <cmath>

#include "shared/data/mbf.h"
#include "shared/data/record_fields.h"
#include "shared/picture/number_text.h"

namespace lb {
namespace {

constexpr std::size_t kNumberOffset = 0;
constexpr std::size_t kDateOffset = 8;
constexpr std::size_t kDateWidth = 8;
constexpr std::size_t kPayeeOffset = 16;
constexpr std::size_t kPayeeWidth = 19;
constexpr std::size_t kGroupOffset = 35;
constexpr std::size_t kGroupWidth = 6;
constexpr std::size_t kAmountOffset = 41;
constexpr std::size_t kCategoryOffset = 49;
constexpr std::size_t kSpecialDescriptionOffset = 51;

long double mbfField(const std::vector<std::uint8_t>& record, std::size_t offset) {
  MbfBytes bytes{};
  std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(), bytes.begin());
  return decodeMbf(bytes);
}

void putMbfField(std::uint8_t* record, std::size_t offset, long double value) {
  const MbfBytes bytes = encodeMbf(value);
  std::copy(bytes.begin(), bytes.end(), record + offset);
}

}  // namespace

CheckRecord CheckRecord::decode(const std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t> record = recordOfLength(bytes, kCheckRecordLength);
  CheckRecord out;
  out.accountCheckNumber = mbfField(record, kNumberOffset);
  out.date = textField(record, kDateOffset, kDateWidth);
  out.payeeName = textField(record, kPayeeOffset, kPayeeWidth);
  out.groupCode = textField(record, kGroupOffset, kGroupWidth);
  out.amount = mbfField(record, kAmountOffset);
  out.categoryCode = decodeInt16(record.data() + kCategoryOffset);
  out.specialDescriptionNumber = decodeInt16(record.data() + kSpecialDescriptionOffset);
  return out;
}

std::array<std::uint8_t, kCheckRecordLength> CheckRecord::encode() const {
  std::array<std::uint8_t, kCheckRecordLength> record{};
  putMbfField(record.data(), kNumberOffset, accountCheckNumber);
  putTextField(record.data(), kDateOffset, kDateWidth, date);
  putTextField(record.data(), kPayeeOffset, kPayeeWidth, payeeName);
  putTextField(record.data(), kGroupOffset, kGroupWidth, groupCode);
  putMbfField(record.data(), kAmountOffset, amount);
  encodeInt16(categoryCode, record.data() + kCategoryOffset);
  encodeInt16(specialDescriptionNumber, record.data() + kSpecialDescriptionOffset);
  return record;
}

std::optional<CheckNumber> decodeCheckNumber(const CheckRecord& record) {
  const std::string text = plainNumberText(std::fabs(record.accountCheckNumber));
  const char accountDigit = text[0];
  if (accountDigit < '1' || accountDigit > '9') return std::nullopt;
  const long double checkNumber = leadingNumber(std::string_view(text).substr(1));
  if (!(checkNumber > 0)) return std::nullopt;
  return CheckNumber{accountDigit - '0', checkNumber};
}

std::string displayDate(std::string_view date) {
  std::string stored(date.substr(0, kDateWidth));
  stored.resize(kDateWidth, ' ');
  return stored.substr(3, 5) + stored[2] + stored.substr(0, 2);
}

bool isEndMarker(const CheckRecord& record) {
  return std::string_view(record.payeeName).starts_with("||||||||");
}

}  // namespace lb
