// What the export offers other tools: a register's checks and deposits as its ledger journal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shared/data/category_table.h"
#include "shared/data/check_record.h"

namespace lb::exporting {

struct Journal {
  std::string text;              // as `lbexport --format ledger` writes it
  std::size_t transactions = 0;  // the checks and deposits written
  std::size_t leftOut = 0;       // records without a check number or a date
};

// The journal of `records` (a register's, in its order, up to its end marker), read
// with the default year window; the category names come from `categories` when given
// (else "Category N"), and as no ACCTLST is read each bank account is "Account N".
Journal journalOf(const std::vector<CheckRecord>& records, const CategoryTable* categories);

}  // namespace lb::exporting
