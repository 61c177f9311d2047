// The 53-byte check record, the check-number split, the printed date and the end marker.
#include "shared/data/check_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "shared/data/mbf.h"
#include "shared/data/record_fields.h"
#include "shared/number/number_scan.h"
#include "shared/number/number_text.h"

namespace lb {
namespace {

using namespace check_record_layout;

long double mbfField(const std::uint8_t* record, std::size_t offset) { return decodeMbfAt(record + offset); }

std::string textAt(const std::uint8_t* record, std::size_t offset, std::size_t width) {
  return std::string(reinterpret_cast<const char*>(record + offset), width);
}

// The fields of a record of at least 53 bytes.
CheckRecord decodeFullRecord(const std::uint8_t* record) {
  return CheckRecord{.accountCheckNumber = mbfField(record, kNumberOffset),
                     .date = textAt(record, kDateOffset, kDateWidth),
                     .payeeName = textAt(record, kPayeeOffset, kPayeeWidth),
                     .groupCode = textAt(record, kGroupOffset, kGroupWidth),
                     .amount = mbfField(record, kAmountOffset),
                     .categoryCode = decodeInt16(record + kCategoryOffset),
                     .specialDescriptionNumber = decodeInt16(record + kSpecialDescriptionOffset)};
}

void putMbfField(std::uint8_t* record, std::size_t offset, long double value) {
  const MbfBytes bytes = encodeMbf(value);
  std::copy(bytes.begin(), bytes.end(), record + offset);
}

// A whole magnitude from 1 up to 10^15 is its own decimal form (nearly every record
// holds one): its first digit is the account, the number the other digits make the
// check number. `rest` is 0 when there are no other digits or they are all 0.
bool splitWholeNumber(long double magnitude, int& account, std::uint64_t& rest) {
  if (!(magnitude >= 1 && magnitude <= 1e15L) || magnitude != std::floor(magnitude)) return false;
  const auto whole = static_cast<std::uint64_t>(magnitude);
  std::uint64_t firstPlace = 1;  // the place of the first digit
  for (const std::uint64_t tenth = whole / 10; firstPlace <= tenth;) firstPlace *= 10;
  account = static_cast<int>(whole / firstPlace);
  rest = whole % firstPlace;
  return true;
}

// The field's bytes put into `text`; a text of that length already (the field of the
// record read before) is overwritten where it lies, in a copy of fixed size.
template <std::size_t kOffset, std::size_t kWidth>
void assignField(std::string& text, const std::uint8_t* record) {
  const char* const from = reinterpret_cast<const char*>(record + kOffset);
  if (text.size() == kWidth) {
    std::memcpy(text.data(), from, kWidth);
  } else {
    text.assign(from, kWidth);
  }
}

}  // namespace

void CheckRecord::decodeInto(const std::uint8_t* record, CheckRecord& out) {
  out.accountCheckNumber = mbfField(record, kNumberOffset);
  assignField<kDateOffset, kDateWidth>(out.date, record);
  assignField<kPayeeOffset, kPayeeWidth>(out.payeeName, record);
  assignField<kGroupOffset, kGroupWidth>(out.groupCode, record);
  out.amount = mbfField(record, kAmountOffset);
  out.categoryCode = decodeInt16(record + kCategoryOffset);
  out.specialDescriptionNumber = decodeInt16(record + kSpecialDescriptionOffset);
}

void CheckRecordView::assign(const std::uint8_t* record) {
  std::memcpy(bytes_.data(), record, kCheckRecordLength);
  decode();
}

void CheckRecordView::decode() {
  const std::uint8_t* const record = bytes_.data();
  accountCheckNumber_ = mbfField(record, kNumberOffset);
  amount_ = mbfField(record, kAmountOffset);
  categoryCode_ = decodeInt16(record + kCategoryOffset);
  specialDescriptionNumber_ = decodeInt16(record + kSpecialDescriptionOffset);
  checkNumber_ = decodeCheckNumber(accountCheckNumber_);
}

CheckRecord CheckRecordView::record() const { return decodeFullRecord(bytes_.data()); }

CheckRecord CheckRecord::decode(const std::vector<std::uint8_t>& bytes) {
  // A whole record is read where it lies; only a short one is copied and padded first,
  // as every record of a report is decoded.
  if (bytes.size() >= kCheckRecordLength) return decodeFullRecord(bytes.data());
  return decodeFullRecord(recordOfLength(bytes, kCheckRecordLength).data());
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

std::optional<CheckNumber> decodeCheckNumber(long double accountCheckNumber) {
  const long double magnitude = std::fabs(accountCheckNumber);
  int account = 0;
  if (std::uint64_t rest = 0; splitWholeNumber(magnitude, account, rest)) {
    if (rest == 0) return std::nullopt;
    return CheckNumber{account, static_cast<long double>(rest), rest};
  }
  const std::string text = plainNumberText(magnitude);
  const char accountDigit = text[0];
  if (accountDigit < '1' || accountDigit > '9') return std::nullopt;
  const long double checkNumber = leadingNumber(std::string_view(text).substr(1));
  if (!(checkNumber > 0)) return std::nullopt;
  return CheckNumber{accountDigit - '0', checkNumber, 0};
}

long double encodeCheckNumber(int account, std::string_view checkDigits) {
  std::string text(1, static_cast<char>('0' + account));
  text += checkDigits;
  return std::stold(text);
}

ShownDate displayShortDate(std::string_view date) {
  static_assert(sizeof(ShownDate::characters) == kDateWidth);
  std::string padded(kDateWidth, ' ');
  std::copy_n(date.begin(), std::min(date.size(), kDateWidth), padded.begin());
  return displayDate(padded);
}

bool isEndMarker(const CheckRecord& record) { return std::string_view(record.payeeName).starts_with(kEndMarkerText); }

CheckRecord endMarkerRecord() {
  CheckRecord marker;
  marker.payeeName = std::string(kEndMarkerText);
  marker.categoryCode = 1;
  return marker;
}

}  // namespace lb
