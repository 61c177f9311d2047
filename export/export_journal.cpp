// A register's records as the ledger journal, for tools beside the export.
#include "export/export_journal.h"

#include "export/export_entry.h"
#include "export/export_format.h"

namespace lb::exporting {

// Turns the records into journal text in one pass: each becomes an entry numbered from 1, and
// exportText writes the entries and lists those left out. The transaction count is the remainder:
// 10 records with 2 not checks and 1 undated give 7.
Journal journalOf(const std::vector<CheckRecord>& records, const CategoryTable* categories) {
  SupportTexts texts;
  if (categories != nullptr) texts.setCategories(*categories);
  std::vector<ExportEntry> entries;
  entries.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    entries.push_back(describeEntry(static_cast<std::int32_t>(i + 1), records[i], texts, tool::kDefaultFirstYear));
  }
  LeftOut leftOut;
  Journal journal;
  journal.text = exportText(kLedgerFormat, entries, leftOut);
  journal.leftOut = leftOut.notChecks.size() + leftOut.undated.size();
  journal.transactions = entries.size() - journal.leftOut;
  return journal;
}

}  // namespace lb::exporting
