// The account and category names the journal and the interchange file give a record.
#pragma once

#include <string>
#include <unordered_map>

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

// Names worked out once for each key (a category code, an account digit) of an export:
// a register of thousands of checks has a few dozen categories.
class NameCache {
 public:
  template <class Make>
  const std::string& get(int key, Make&& make) {
    auto found = names_.find(key);
    if (found == names_.end()) found = names_.emplace(key, make()).first;
    return found->second;
  }

 private:
  std::unordered_map<int, std::string> names_;
};

}  // namespace lb::exporting
