// The interchange file of personal-finance programs: a bank section per account.
#include "export/account_names.h"
#include "export/export_format.h"
#include "export/single_line.h"
#include "shared/number/number_text.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/cp437_text.h"

namespace lb::exporting {
namespace {

// A line of the file: its field letter, the text and CR LF.
void field(std::string& out, char letter, std::string_view text) {
  out += letter;
  out += text;
  out += "\r\n";
}

// A category name as the L field takes it: a colon would make a subcategory, a slash
// a class, brackets a transfer to an account.
std::string categoryField(std::string_view name) {
  std::string out = withoutEndBlanks(name);
  for (char& c : out) {
    if (c == ':' || c == '/') c = '-';
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  return out;
}

class QifWriter : public EntryWriter {
 public:
  void writeHead(std::span<const ExportEntry* const> entries, std::string& out) override {
    if (entries.empty()) out += "!Type:Bank\r\n";
  }

  void writeEntry(const ExportEntry& entry, const ExportEntry* previous, std::string& out) override {
    if (previous == nullptr || previous->check->account != entry.check->account) {
      writeAccountHeader(entry, out);
    }
    field(out, 'D', tool::monthFirstDate(*entry.date));
    out += 'T';
    tool::appendCents(out, bankAmount(entry));
    out += "\r\n";
    field(out, 'N', plainNumberText(entry.check->number));
    field(out, 'P', withoutEndBlanks(tool::fieldText(entry.record.payeeName)));
    field(out, 'L', categories_.get(entry.record.categoryCode, [&] {
      const std::string name = withoutEndBlanks(entry.categoryName());
      return categoryField(name.empty() ? categoryAccountName(entry) : name);
    }));
    if (const std::string memo = withoutEndBlanks(entry.description()); !memo.empty()) field(out, 'M', memo);
    out += "^\r\n";
  }

 private:
  static void writeAccountHeader(const ExportEntry& entry, std::string& out) {
    out += "!Account\r\n";
    field(out, 'N', bankAccountName(entry));
    if (!entry.accountName().empty()) field(out, 'D', withoutEndBlanks(entry.accountName()));
    out += "TBank\r\n^\r\n!Type:Bank\r\n";
  }

  NameCache categories_;
};

}  // namespace

const ExportFormat kQifFormat{
    .name = "qif",
    .checksOnly = true,
    .byAccount = true,
    .byDate = true,
    .makeWriter = []() -> std::unique_ptr<EntryWriter> { return std::make_unique<QifWriter>(); },
};

}  // namespace lb::exporting
