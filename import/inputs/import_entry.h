// One transaction read from an input, in the terms of a register record but not yet cut to its widths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/picture/cents.h"
#include "shared/tool/calendar_date.h"

namespace lb::importing {

struct ImportEntry {
  int line = 0;                            // where the transaction starts in the input, from 1
  std::optional<tool::CalendarDate> date;  // none only when storedDate is given
  std::string storedDate;                  // the register's own YY-MM-DD text, kept as it is (lbexport's CSV)
  std::string checkNumber;                 // digits, maybe a point and a fraction; empty: none
  std::string payee;                       // UTF-8, as read
  std::string group;
  Cents cents;                      // 0 or more: a check; below 0: a deposit
  std::string category;             // the category's name; empty: none
  std::optional<int> categoryCode;  // a code the input gives (lbexport's own CSV)
  std::string memo;                 // the special description; empty: none
  std::string accountName;          // the bank account, as the input names it
  std::string accountCode;          // its short code, when the input gives one
  std::optional<int> accountDigit;  // the account number the input gives (lbexport's CSV)
};

// What an input reader leaves: the transactions in input order and what the user
// should know about the input itself (lines left out, splits, sections skipped).
struct ImportedInput {
  std::vector<ImportEntry> entries;
  std::vector<std::string> notes;
};

}  // namespace lb::importing
