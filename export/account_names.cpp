// Category and bank account names, and the bank's side of an amount.
#include "export/account_names.h"

#include "export/single_line.h"

namespace lb::exporting {

std::string categoryAccountName(const ExportEntry& entry) {
  std::string name = singleLine(entry.categoryName());
  if (name.empty()) name = "Category " + std::to_string(entry.record.categoryCode);
  return name;
}

std::string bankAccountName(const ExportEntry& entry) {
  std::string name = singleLine(entry.accountCode());
  if (name.empty()) name = "Account " + std::to_string(entry.check ? entry.check->account : 0);
  return name;
}

long double bankAmount(const ExportEntry& entry) { return -entry.record.amount; }

}  // namespace lb::exporting
