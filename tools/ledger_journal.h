// A register written as a plain-text accounting journal, one transaction per entry.
#pragma once

#include <string>
#include <vector>

#include "shared/data/category_table.h"
#include "shared/data/check_record.h"

namespace lb::demo {

// Each entry as a dated transaction with its check number as the code and its payee:
// a check posts its amount to Expenses:<category label>, a deposit to Income:Deposits,
// and Assets:Checking balances it. A category without a label (no table given, a code
// outside 1 to 71 or an empty line) is named Category<N>. A date that is not a real
// YY-MM-DD date fails with a ToolError naming the record.
std::string journalText(const std::vector<CheckRecord>& entries, const CategoryTable* labels);

}  // namespace lb::demo
