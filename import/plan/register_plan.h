// Everything an import writes, worked out in memory before any file is touched.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"
#include "import/plan/category_rules.h"
#include "import/plan/notices.h"
#include "import/plan/old_register.h"
#include "import/plan/support_bytes.h"

namespace lb::importing {

inline constexpr int kMostRecords = 32766;                // and the end marker after them
inline constexpr long long kFirstAssignedCheck = 900001;  // transactions without a check number

// Where a transaction's category came from.
enum class CategorySource { Input, Rule, History, None };

// A transaction as it will be written, for --dry-run and the counts.
struct PlannedTransaction {
  int line = 0;
  std::string date;        // the stored YY-MM-DD
  std::string check;       // the check number's digits
  std::string payee;       // code page 437, as stored
  std::int64_t cents = 0;  // as the register holds it: a deposit below 0
  std::string category;    // code page 437
  CategorySource source = CategorySource::None;
};

struct ImportPlan {
  std::string registerBytes;                // the records and the end marker
  std::optional<std::string> categoryText;  // the category file; none: unchanged
  std::optional<std::string> accountList;   // the whole new file; none: unchanged
  std::optional<std::string> specialDescriptions;
  std::optional<std::string> fileDate;
  int records = 0;                              // the register's records after the import
  int added = 0;                                // the new transactions
  std::vector<PlannedTransaction> written;      // the same in the register's order, when listed
  int alreadyThere = 0;                         // an append's transactions the register holds
  std::vector<std::string> firstAlreadyThere;   // "line 4 "PAYEE"", the first few
  std::array<int, 4> bySource{};                // written transactions by CategorySource
  std::vector<std::string> firstUncategorized;  // the same, for those left in "Uncategorized"
};

// What an import adds to and how it finds categories.
struct PlanChoices {
  const OldRegister* old = nullptr;      // --append: the register as it is
  const CategoryRules* rules = nullptr;  // --rules
  bool history = true;                   // an append: the payee's category in the register
  bool emptyIsRegister = false;          // an input without transactions makes an empty register
  bool listWritten = false;              // fill ImportPlan::written (--dry-run)
};

// The register "D:NAME" (`registerKey`) from the transactions in input order (an
// append: the old records, then the new ones in date order). A transaction whose fields
// the register cannot take (an amount wider than the reports' amount field, a payee that
// reads as the end marker) is a bad line; what is cut or changed to fit (payee, group,
// memo, a missing check number, dates across a century) is a notice.
ImportPlan planImport(std::vector<ImportEntry> entries, const SupportBytes& support, const std::string& registerKey,
                      LineProblems& problems, Notices& notices, const PlanChoices& choices = {});

}  // namespace lb::importing
