// One transaction read from an input, in the terms of a register record but not yet cut to its widths.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/picture/cents.h"
#include "shared/tool/calendar_date.h"

namespace lb::importing {

// The texts are views into what the reader holds while it hands the entry on.
struct ImportEntry {
  int line = 0;                            // where the transaction starts in the input, from 1
  std::optional<tool::CalendarDate> date;  // none only when storedDate is given
  std::string_view storedDate;             // the register's own YY-MM-DD text, kept as it is (lbexport's CSV)
  std::string_view checkNumber;            // digits, maybe a point and a fraction; empty: none
  std::string_view payee;                  // UTF-8, as read
  std::string_view group;
  Cents cents;                      // 0 or more: a check; below 0: a deposit
  std::string_view category;        // the category's name; empty: none
  std::optional<int> categoryCode;  // a code the input gives (lbexport's own CSV)
  std::string_view memo;            // the special description; empty: none
  std::string_view accountName;     // the bank account, as the input names it
  std::string_view accountCode;     // its short code, when the input gives one
  std::optional<int> accountDigit;  // the account number the input gives (lbexport's CSV)
};

// Where a reader hands each transaction as it reads it, in input order.
class EntrySink {
 public:
  virtual ~EntrySink() = default;
  // The entry's texts are valid only during the call.
  virtual void take(const ImportEntry& entry) = 0;
  // The input is a register's own export (lbexport's CSV): no transactions at all make an
  // empty register, not a refusal.
  virtual void inputIsARegistersExport() {}
};

// What the user should know about the input itself once it is read (lines left out,
// splits, sections skipped).
using InputNotes = std::vector<std::string>;

}  // namespace lb::importing
