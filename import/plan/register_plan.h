// Everything an import writes, worked out in memory before any file is touched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"
#include "import/plan/notices.h"
#include "import/plan/support_bytes.h"

namespace lb::importing {

inline constexpr int kMostRecords = 32766;                // and the end marker after them
inline constexpr long long kFirstAssignedCheck = 900001;  // transactions without a check number

struct ImportPlan {
  std::string registerBytes;               // the records and the end marker
  std::string categoryText;                // the category file
  std::optional<std::string> accountList;  // the whole new file; none: unchanged
  std::optional<std::string> specialDescriptions;
  std::optional<std::string> fileDate;
  int records = 0;
};

// The register "D:NAME" (`registerKey`) from the transactions in input order. A
// transaction whose fields the register cannot take (an amount wider than the reports'
// amount field, a payee that reads as the end marker) is a bad line; what is cut or
// changed to fit (payee, group, memo, a missing check number, dates across a century)
// is a notice.
ImportPlan planImport(std::vector<ImportEntry> entries, const SupportBytes& support, const std::string& registerKey,
                      LineProblems& problems, Notices& notices);

}  // namespace lb::importing
