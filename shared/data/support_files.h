// The support files: DISKDRVE, FILEDATE, ACCTLST and SPCDESC records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace lb {

inline constexpr std::size_t kFileDateRecordLength = 26;
inline constexpr std::size_t kAccountRecordLength = 22;
inline constexpr std::size_t kSpecialDescriptionRecordLength = 64;

// Every record decodes from its bytes, a short buffer read as if padded with zero
// bytes, and text fields keep their bytes as they are (zero bytes included: the
// reports print what a record past the end of its file holds). encode() pads each
// field with blanks or cuts it to its width.

// FILEDATE: key 10, startDate 8, endDate 8 bytes, padded with blanks.
struct FileDateRecord {
  std::string key;
  std::string startDate;
  std::string endDate;
  static FileDateRecord decode(const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> encode() const;  // fields padded or cut to width
  // Record 1: the leading decimal number of the key (blanks skipped; none reads as 0),
  // so " 7" gives 7.
  long double lastRecordInUse() const;
};

// ACCTLST: accountCode 2, accountName 20 bytes.
struct AccountRecord {
  std::string accountCode;
  std::string accountName;
  static AccountRecord decode(const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> encode() const;
};

// SPCDESC: one 64-byte text.
struct SpecialDescriptionRecord {
  std::string text;
  static SpecialDescriptionRecord decode(const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> encode() const;
};

// SPCDESC's numbering: record n is description number n, 1 to 32767, and number 0 in a
// check record stands for none. A file holds every record it has begun, so a partial
// last record is a description too; the next description added is the one after them.
inline constexpr std::int32_t kLastSpecialDescription = 32767;
// The descriptions a SPCDESC of `size` bytes holds, at most kLastSpecialDescription.
std::int32_t specialDescriptionsHeld(std::uint64_t size);

// The first line of DISKDRVE on the default drive A, unchanged. Missing file or no
// line: the LbError of the failing open (53) or read (input past end, 62).
std::string readSupportDrive(Drives& drives);

}  // namespace lb
