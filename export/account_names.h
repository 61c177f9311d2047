// The account and category names the journal and the interchange file give a record.
#pragma once

#include <string>

#include "export/export_entry.h"

namespace lb::exporting {

// The category's name on one line, or "Category N" when the category file gives it
// none (no file, a code outside 1 to 71, an empty name line).
std::string categoryAccountName(const ExportEntry& entry);

// The bank account: the ACCTLST code of the record's account, or "Account N" (the
// account digit) when its code is blank.
std::string bankAccountName(const ExportEntry& entry);

// The signed amount a check or deposit takes out of the bank account (a check's
// amount is taken out, a deposit's put in): the record's amount with its sign turned.
long double bankAmount(const ExportEntry& entry);

}  // namespace lb::exporting
