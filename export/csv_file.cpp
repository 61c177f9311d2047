// Comma-separated values: one row per record, every field, rejected records marked.
#include "export/csv_field.h"
#include "export/export_format.h"
#include "shared/number/number_text.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/cp437_text.h"

namespace lb::exporting {
namespace {

// Writes the entries as comma-separated rows under one heading row. The heading and writeEntry
// share a fixed order of 16 columns, so a column added to one must be added to the other at the
// same place. A value that a record lacks leaves its column empty, so each row keeps its width.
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
  const auto text = [&](std::string_view value) {
    appendCsvField(out, value);
    out += ',';
  };
  text(std::to_string(entry.recordNumber));
  text(statusText(entry.kind));
  text(plainNumberText(r.accountCheckNumber));
  // A rejected record has no decoded check, so its account and check number columns stay empty,
  // while the stored number above is still written.
  text(check ? std::to_string(entry.check->account) : "");
  text(entry.accountCode());
  text(entry.accountName());
  text(check ? plainNumberText(entry.check->number) : "");
  text(tool::fieldText(r.date));
  text(entry.date ? tool::isoDate(*entry.date) : "");
  text(tool::fieldText(r.payeeName));
  text(tool::fieldText(r.groupCode));
  tool::appendCents(out, r.amount);
  out += ',';
  text(std::to_string(r.categoryCode));
  text(entry.categoryName());
  text(std::to_string(r.specialDescriptionNumber));
  // The last field bypasses the lambda, which would put a comma after it.
  appendCsvField(out, entry.description());
  out += "\r\n";
}

}  // namespace

// With checksOnly false, entriesToWrite keeps rejected and undated records, and without the sort
// flags they stay in the given order.
const ExportFormat kCsvFormat{
    .name = "csv",
    .checksOnly = false,
    .byAccount = false,
    .byDate = false,
    .makeWriter = []() -> std::unique_ptr<EntryWriter> { return std::make_unique<CsvWriter>(); },
};

}  // namespace lb::exporting
