// The records of FILEDATE, ACCTLST and SPCDESC, and the support drive from DISKDRVE.
#include "shared/data/support_files.h"

#include <algorithm>

#include "shared/data/record_fields.h"
#include "shared/number/number_scan.h"

namespace lb {
namespace {

// The widths of each record's fields add up to its length in the header: 10 + 8 + 8 = 26 for
// FILEDATE and 2 + 20 = 22 for ACCTLST. Neither textField nor putTextField checks bounds, so a
// width and its record length must change together.
constexpr std::size_t kKeyWidth = 10;
constexpr std::size_t kDateWidth = 8;
constexpr std::size_t kAccountCodeWidth = 2;
constexpr std::size_t kAccountNameWidth = 20;

// The bytes themselves when the record is whole, else a copy padded with zero bytes:
// an account is decoded for every check line, and copying a whole one gains nothing.
const std::vector<std::uint8_t>& wholeRecord(const std::vector<std::uint8_t>& bytes, std::size_t length,
                                             std::vector<std::uint8_t>& padded) {
  // A longer buffer also comes back whole; its extra bytes go unread, since the fields lie at
  // fixed offsets.
  if (bytes.size() >= length) return bytes;
  padded = recordOfLength(bytes, length);
  return padded;
}

}  // namespace

FileDateRecord FileDateRecord::decode(const std::vector<std::uint8_t>& bytes) {
  // Declared outside wholeRecord because the reference it returns may point here, and must stay
  // valid until the fields are copied out.
  std::vector<std::uint8_t> padded;
  const auto& record = wholeRecord(bytes, kFileDateRecordLength, padded);
  return FileDateRecord{textField(record, 0, kKeyWidth), textField(record, kKeyWidth, kDateWidth),
                        textField(record, kKeyWidth + kDateWidth, kDateWidth)};
}

// Blanks fill only what a string lacks. A decoded field already has its full width, so zero bytes
// it took from a short buffer are written back as zeros.
std::vector<std::uint8_t> FileDateRecord::encode() const {
  std::vector<std::uint8_t> record(kFileDateRecordLength);
  putTextField(record.data(), 0, kKeyWidth, key);
  putTextField(record.data(), kKeyWidth, kDateWidth, startDate);
  putTextField(record.data(), kKeyWidth + kDateWidth, kDateWidth, endDate);
  return record;
}

// Left as a long double so that a caller can check the range before narrowing: ten key characters
// can hold 9999999999, too large for 32 bits.
long double FileDateRecord::lastRecordInUse() const { return leadingNumber(key); }

AccountRecord AccountRecord::decode(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> padded;
  const auto& record = wholeRecord(bytes, kAccountRecordLength, padded);
  // Five bytes give a whole code and a name of 3 bytes followed by 17 zero bytes.
  return AccountRecord{textField(record, 0, kAccountCodeWidth),
                       textField(record, kAccountCodeWidth, kAccountNameWidth)};
}

std::vector<std::uint8_t> AccountRecord::encode() const {
  std::vector<std::uint8_t> record(kAccountRecordLength);
  putTextField(record.data(), 0, kAccountCodeWidth, accountCode);
  putTextField(record.data(), kAccountCodeWidth, kAccountNameWidth, accountName);
  return record;
}

SpecialDescriptionRecord SpecialDescriptionRecord::decode(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> padded;
  const auto& record = wholeRecord(bytes, kSpecialDescriptionRecordLength, padded);
  // The text is always 64 characters long, padding included.
  return SpecialDescriptionRecord{textField(record, 0, kSpecialDescriptionRecordLength)};
}

std::vector<std::uint8_t> SpecialDescriptionRecord::encode() const {
  std::vector<std::uint8_t> record(kSpecialDescriptionRecordLength);
  putTextField(record.data(), 0, kSpecialDescriptionRecordLength, text);
  return record;
}

std::int32_t specialDescriptionsHeld(std::uint64_t size) {
  // Rounds up: 0 bytes give 0, 64 give 1 and 65 give 2.
  const std::uint64_t begun = (size + kSpecialDescriptionRecordLength - 1) / kSpecialDescriptionRecordLength;
  // The cap is applied in 64 bits, before the cast, so a huge size cannot wrap.
  return static_cast<std::int32_t>(std::min<std::uint64_t>(begun, kLastSpecialDescription));
}

// Nothing is kept between calls: each one opens and reads the file again.
std::string readSupportDrive(Drives& drives) {
  const auto input = drives.openLineInput(DosPath{'A', "DISKDRVE"});
  std::string drive = input->readLine();
  input->close();
  return drive;
}

}  // namespace lb
