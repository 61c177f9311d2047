// The demo's support files: DISKDRVE, ACCTLST, SPCDESC and FILEDATE.
#include "tools/demo_support_files.h"

#include <array>

#include "shared/data/file_date.h"
#include "shared/data/support_files.h"

namespace lb::demo {

namespace {

// Builds the contents of the demo's small support files in memory; the caller writes them to disk.
// Record files are made by encoding each record and appending the results in order, so a record's
// place is its number. Payee rules refer to these descriptions by place, counted from 1, so
// reordering them means changing those rules too.
constexpr std::array<std::string_view, 5> kDescriptions = {
    "PROPERTY TAX, FIRST HALF 2026 - PARCEL 14-203-07, RECEIPT FILED",
    "ANNUAL PHYSICALS FOR THE WHOLE FAMILY - CLAIM SENT TO INSURER",
    "NEW 50 GALLON WATER HEATER, INSTALLED - 10 YEAR WARRANTY",
    "CHECK SPOILED WHILE WRITING - VOIDED, KEPT IN CHECK FILE",
    "CHRISTMAS GIFTS FOR THE GRANDCHILDREN - SEE GIFT LIST",
};

// Evaluated by the static_assert below, so a text longer than its record stops the build.
constexpr bool everyDescriptionFits() {
  for (std::string_view text : kDescriptions) {
    if (text.size() > kSpecialDescriptionRecordLength) return false;
  }
  return true;
}
static_assert(everyDescriptionFits());

void append(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& record) {
  bytes.insert(bytes.end(), record.begin(), record.end());
}

}  // namespace

std::string driveFileText() { return "B\r\n"; }

// The order must match kCheckingAccount (1) and kSavingsAccount (2).
std::vector<std::uint8_t> accountListBytes() {
  std::vector<std::uint8_t> bytes;
  append(bytes, AccountRecord{"CK", "FAMILY CHECKING"}.encode());
  append(bytes, AccountRecord{"SV", "SAVINGS"}.encode());
  return bytes;
}

std::vector<std::uint8_t> specialDescriptionBytes() {
  std::vector<std::uint8_t> bytes;
  for (std::string_view text : kDescriptions) {
    append(bytes, SpecialDescriptionRecord{std::string(text)}.encode());
  }
  return bytes;
}

std::vector<std::uint8_t> fileDateBytes(std::string_view registerKey) {
  return freshFileDate(FileDateRecord{std::string(registerKey), kPeriodStart, kPeriodEnd});
}

}  // namespace lb::demo
