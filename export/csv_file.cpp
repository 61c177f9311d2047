// Comma-separated values: one row per record, every field, rejected records marked.
#include "export/export_format.h"
#include "export/export_text.h"
#include "export/csv_field.h"
#include "shared/picture/number_text.h"

namespace lb::exporting {
namespace {

constexpr std::string_view kColumns =
    "record,status,number,account,account_code,account_name,check_number,date,iso_date,"
    "payee,group,amount,category,category_name,description_number,description";

std::string_view statusText(EntryKind kind) {
  switch (kind) {
    case EntryKind::Check: return "check";
    case EntryKind::Deposit: return "deposit";
    case EntryKind::Rejected: break;
  }
  return "rejected";
}

class CsvWriter : public EntryWriter {
 public:
  void writeHead(std::span<const ExportEntry* const>, std::string& out) override {
    out += kColumns;
    out += "\r\n";
  }
  void writeEntry(const ExportEntry& entry, const ExportEntry*, std::string& out) override;
};

void CsvWriter::writeEntry(const ExportEntry& entry, const ExportEntry*, std::string& out) {
  const CheckRecord& r = entry.record;
  const bool check = entry.check.has_value();
  const std::string fields[] = {
      std::to_string(entry.recordNumber),
      std::string(statusText(entry.kind)),
      plainNumberText(r.accountCheckNumber),
      check ? std::to_string(entry.check->account) : "",
      entry.accountCode(),
      entry.accountName(),
      check ? plainNumberText(entry.check->number) : "",
      fieldText(r.date),
      entry.date ? isoDate(*entry.date) : "",
      fieldText(r.payeeName),
      fieldText(r.groupCode),
      centsText(r.amount),
      std::to_string(r.categoryCode),
      entry.categoryName(),
      std::to_string(r.specialDescriptionNumber),
      entry.description(),
  };
  bool first = true;
  for (const std::string& value : fields) {
    if (!first) out += ',';
    first = false;
    appendCsvField(out, value);
  }
  out += "\r\n";
}

}  // namespace

const ExportFormat kCsvFormat{
    .name = "csv",
    .checksOnly = false,
    .byAccount = false,
    .byDate = false,
    .makeWriter = []() -> std::unique_ptr<EntryWriter> { return std::make_unique<CsvWriter>(); },
};

}  // namespace lb::exporting
