// One record of a register with everything an exported file says about it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/calendar_date.h"
#include "shared/data/category_table.h"
#include "shared/data/check_record.h"
#include "shared/data/support_files.h"

namespace lb::exporting {

// The texts a record refers to: the category file's names (none when it could not be
// read), the ACCTLST records 1 to 9 and the SPCDESC records, as read from the files
// (a record past the end of its file is all zero bytes, as the reports read it).
struct SupportTexts {
  std::optional<CategoryTable> categories;
  std::array<AccountRecord, 10> accounts{};  // [account digit]; [0] unused
  std::vector<std::string> descriptions;      // [n - 1]: SPCDESC record n
};

enum class EntryKind { Check, Deposit, Rejected };

struct ExportEntry {
  std::int32_t recordNumber = 0;  // in the register, from 1
  CheckRecord record;
  EntryKind kind = EntryKind::Rejected;
  std::optional<CheckNumber> check;   // set for checks and deposits
  std::optional<CalendarDate> date;   // none when the stored date is not a date
  // Texts in UTF-8 through fieldText (blanks at the end dropped):
  std::string accountCode;   // ACCTLST code of the account digit, checks and deposits only
  std::string accountName;   // ACCTLST name, likewise
  std::string categoryName;  // the category file's name for the code, or empty
  std::string description;   // SPCDESC text when the number names a record, or empty
};

// A record read at `recordNumber`: a check (amount 0 or more) or a deposit when
// decodeCheckNumber accepts it, else rejected as the reports reject it.
ExportEntry describeEntry(std::int32_t recordNumber, const CheckRecord& record,
                          const SupportTexts& texts, int firstYear);

}  // namespace lb::exporting
