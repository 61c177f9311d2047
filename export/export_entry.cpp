// A register record with its account, category name, special description and date.
#include "export/export_entry.h"

#include "shared/tool/cp437_text.h"

namespace lb::exporting {

// Gathers the support texts once and ties register records to them. The setters fill tables
// indexed by code, digit or number, and the lookups answer with references into them.
// describeEntry decodes a record and keeps only a pointer to the tables, so an entry's names are
// looked up when asked for.
void SupportTexts::setCategories(const CategoryTable& table) {
  for (int code = 1; code < static_cast<int>(categoryNames.size()); ++code) {
    categoryNames[static_cast<std::size_t>(code)] = tool::fieldText(table.text(code));
  }
}

void SupportTexts::setAccount(int account, const AccountRecord& record) {
  accountCodes[static_cast<std::size_t>(account)] = tool::fieldText(record.accountCode);
  accountNames[static_cast<std::size_t>(account)] = tool::fieldText(record.accountName);
}

// The position is the record number less one, so records must be added in file order from 1, empty
// ones included.
void SupportTexts::addDescription(const SpecialDescriptionRecord& record) {
  descriptions.push_back(tool::fieldText(record.text));
}

const std::string& SupportTexts::categoryName(int code) const {
  const bool named = code >= 1 && code < static_cast<int>(categoryNames.size());
  return categoryNames[named ? static_cast<std::size_t>(code) : 0];
}

const std::string& SupportTexts::description(int number) const {
  static const std::string kNone;
  // Without the first test 0 would pass the second and index before the start.
  if (number < 1 || static_cast<std::size_t>(number) > descriptions.size()) return kNone;
  return descriptions[static_cast<std::size_t>(number - 1)];
}

void describeEntry(std::int32_t recordNumber, const SupportTexts& texts, int firstYear, ExportEntry& entry) {
  const CheckRecord& record = entry.record;
  entry.recordNumber = recordNumber;
  entry.check = decodeCheckNumber(record);
  entry.date = tool::readStoredDate(record.date, firstYear);
  entry.texts = &texts;
  // Decoding is decided before the sign: a record without a check number is rejected whatever its
  // amount, and an amount of 0 is a check.
  entry.kind = !entry.check ? EntryKind::Rejected : record.amount < 0 ? EntryKind::Deposit : EntryKind::Check;
}

ExportEntry describeEntry(std::int32_t recordNumber, const CheckRecord& record, const SupportTexts& texts,
                          int firstYear) {
  ExportEntry entry;
  // The record must be in place before the call, which reads it from the entry.
  entry.record = record;
  describeEntry(recordNumber, texts, firstYear, entry);
  return entry;
}

}  // namespace lb::exporting
