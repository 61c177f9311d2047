// The 53-byte record of a check register and the rules every report applies to one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

inline constexpr std::size_t kCheckRecordLength = 53;

// Where each field of the record lies.
namespace check_record_layout {
inline constexpr std::size_t kNumberOffset = 0;
inline constexpr std::size_t kDateOffset = 8;
inline constexpr std::size_t kDateWidth = 8;
inline constexpr std::size_t kPayeeOffset = 16;
inline constexpr std::size_t kPayeeWidth = 19;
inline constexpr std::size_t kGroupOffset = 35;
inline constexpr std::size_t kGroupWidth = 6;
inline constexpr std::size_t kAmountOffset = 41;
inline constexpr std::size_t kCategoryOffset = 49;
inline constexpr std::size_t kSpecialDescriptionOffset = 51;
}  // namespace check_record_layout

struct CheckRecord {
  long double accountCheckNumber = 0;         // offset 0, MBF double
  std::string date;                           // offset 8, 8 bytes "YY-MM-DD"
  std::string payeeName;                      // offset 16, 19 bytes
  std::string groupCode;                      // offset 35, 6 bytes
  long double amount = 0;                     // offset 41, MBF double; negative: a deposit
  std::int16_t categoryCode = 0;              // offset 49
  std::int16_t specialDescriptionNumber = 0;  // offset 51

  // `payeeName` and `groupCode` as the one 25-character text they form.
  std::string payeeField() const { return payeeName + groupCode; }

  // From the record's bytes; a short buffer reads as if padded with zero bytes. Text
  // fields keep their bytes as they are, zero bytes included.
  static CheckRecord decode(const std::vector<std::uint8_t>& bytes);
  // The same fields from the 53 bytes at `record`, put into `out`: its strings keep
  // their storage, so a report reading record after record allocates nothing.
  static void decodeInto(const std::uint8_t* record, CheckRecord& out);
  // For tools and tests: text fields padded with blanks or cut to their widths.
  std::array<std::uint8_t, kCheckRecordLength> encode() const;
};

// The account digit and the check number, when the record is a check at all:
// |accountCheckNumber| written as plainNumberText gives "312" for check 12 of
// account 3. Its first character is the account digit; "0" or a leading point (a
// value below 1) is not a check. The rest, read as its leading number (an empty rest
// reads as 0), is the check number; one not above 0 is not a check. So 7, 30, 0 and
// 0.5 are not checks, -312 is check 12 of account 3, and 3.5 is check 0.5 of account 3.
struct CheckNumber {
  int account = 0;          // 1 to 9
  long double number = 0;   // greater than 0
  std::uint64_t whole = 0;  // the number when it is a whole number (nearly always), else 0
};
std::optional<CheckNumber> decodeCheckNumber(long double accountCheckNumber);
inline std::optional<CheckNumber> decodeCheckNumber(const CheckRecord& record) {
  return decodeCheckNumber(record.accountCheckNumber);
}

// The number field of check `checkDigits` of account `account` (1 to 9): the account
// digit followed by the check number's digits as written (digits with at most one
// point), read as one number. Check 12 of account 3 is 312, check 12.5 is 312.5; the
// decoder gives back the number the digits read as (check "007" of account 1 is 1007,
// check 7).
long double encodeCheckNumber(int account, std::string_view checkDigits);

// A date as a report prints it: its 8 characters held in place, so that a report
// printing one for every record makes no string for it.
struct ShownDate {
  std::array<char, 8> characters;

  std::string_view view() const { return {characters.data(), characters.size()}; }
  operator std::string_view() const { return view(); }  // NOLINT: it reads as its text
};

// Stored YY-MM-DD printed as MM-DD-YY (characters 4 to 8, then 3, then 1 and 2):
// "82-12-31" prints as "12-31-82". A shorter text is padded with blanks to 8 first.
ShownDate displayShortDate(std::string_view date);
inline ShownDate displayDate(std::string_view date) {
  if (date.size() < 8) return displayShortDate(date);
  const char* stored = date.data();
  return ShownDate{{stored[3], stored[4], stored[5], stored[6], stored[7], stored[2], stored[0], stored[1]}};
}

// The text an end marker's payee name begins with.
inline constexpr std::string_view kEndMarkerText = "||||||||";

// A record as a report reads it, record after record: its 53 bytes held as they were
// read, the texts seen where they lie in them, the numbers decoded once as the bytes
// come in. Nothing is allocated for a record.
class CheckRecordView {
 public:
  // The record at `record` (53 bytes), copied in and decoded.
  void assign(const std::uint8_t* record);
  // The bytes the reader fills before it calls decode().
  std::uint8_t* bytes() { return bytes_.data(); }
  // The numbers of the bytes put in through bytes().
  void decode();

  std::string_view date() const { return textAt(check_record_layout::kDateOffset, check_record_layout::kDateWidth); }
  std::string_view payeeName() const {
    return textAt(check_record_layout::kPayeeOffset, check_record_layout::kPayeeWidth);
  }
  std::string_view groupCode() const {
    return textAt(check_record_layout::kGroupOffset, check_record_layout::kGroupWidth);
  }
  // The payee name and the group code, the 25 characters they form together.
  std::string_view payeeField() const {
    static_assert(check_record_layout::kPayeeOffset + check_record_layout::kPayeeWidth ==
                  check_record_layout::kGroupOffset);
    return textAt(check_record_layout::kPayeeOffset,
                  check_record_layout::kPayeeWidth + check_record_layout::kGroupWidth);
  }
  const long double& accountCheckNumber() const { return accountCheckNumber_; }
  const long double& amount() const { return amount_; }
  std::int16_t categoryCode() const { return categoryCode_; }
  std::int16_t specialDescriptionNumber() const { return specialDescriptionNumber_; }
  // The account and check number when the record is a check (decodeCheckNumber).
  const std::optional<CheckNumber>& checkNumber() const { return checkNumber_; }
  // The payee name begins with kEndMarkerText.
  bool isEndMarker() const { return payeeName().starts_with(kEndMarkerText); }
  // The same fields as a CheckRecord (for tests and tools).
  CheckRecord record() const;

 private:
  std::string_view textAt(std::size_t offset, std::size_t width) const {
    return {reinterpret_cast<const char*>(bytes_.data() + offset), width};
  }

  std::array<std::uint8_t, kCheckRecordLength> bytes_{};
  long double accountCheckNumber_ = 0;
  long double amount_ = 0;
  std::int16_t categoryCode_ = 0;
  std::int16_t specialDescriptionNumber_ = 0;
  std::optional<CheckNumber> checkNumber_;
};
inline bool isEndMarker(const CheckRecordView& record) { return record.isEndMarker(); }

// The payee name begins with kEndMarkerText.
bool isEndMarker(const CheckRecord& record);

// The end marker written after a register's last record: its payee name and category 1,
// so that a register holding only the marker still has a first category the reports take.
CheckRecord endMarkerRecord();

}  // namespace lb
