// A register record with its account, category name, special description and date.
#include "export/export_entry.h"

#include "export/export_text.h"

namespace lb::exporting {

ExportEntry describeEntry(std::int32_t recordNumber, const CheckRecord& record,
                          const SupportTexts& texts, int firstYear) {
  ExportEntry entry;
  entry.recordNumber = recordNumber;
  entry.record = record;
  entry.check = decodeCheckNumber(record);
  entry.date = readStoredDate(record.date, firstYear);
  if (texts.categories) entry.categoryName = fieldText(texts.categories->text(record.categoryCode));
  const int number = record.specialDescriptionNumber;
  if (number >= 1 && static_cast<std::size_t>(number) <= texts.descriptions.size()) {
    entry.description = fieldText(texts.descriptions[static_cast<std::size_t>(number - 1)]);
  }
  if (entry.check) {
    entry.kind = record.amount < 0 ? EntryKind::Deposit : EntryKind::Check;
    const AccountRecord& account = texts.accounts[static_cast<std::size_t>(entry.check->account)];
    entry.accountCode = fieldText(account.accountCode);
    entry.accountName = fieldText(account.accountName);
  }
  return entry;
}

}  // namespace lb::exporting
