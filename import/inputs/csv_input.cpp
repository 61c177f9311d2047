// Bank and lbexport CSV rows turned into transactions by their layout.
#include "import/inputs/csv_input.h"

#include <cctype>
#include <optional>

#include "import/inputs/amount_text.h"
#include "import/inputs/date_text.h"
#include "import/inputs/field_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr int kNone = -1;

ColumnRef named(std::string spec) { return {.spec = std::move(spec), .given = false}; }

bool isPosition(std::string_view spec) {
  if (spec.empty() || spec.size() > 3) return false;
  for (char c : spec) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The index of the column, kNone when it is not read; a named column that is not there
// is refused when the user named it.
int resolve(const ColumnRef& ref, const std::vector<std::string>* header, const std::string& inputName) {
  if (ref.spec.empty()) return kNone;
  if (isPosition(ref.spec)) {
    const int position = std::stoi(ref.spec);
    if (position < 1 || position > static_cast<int>(kMostFieldsInRow)) {
      throw tool::ToolFailure("column " + ref.spec + " is not a column position (1 to 256)");
    }
    return position - 1;
  }
  if (!header)
    throw tool::ToolFailure("column \"" + ref.spec + "\" is named, but the CSV has no header row (use positions)");
  std::string_view alternatives = ref.spec;
  while (true) {
    const std::size_t bar = alternatives.find('|');
    const std::string want = lower(trimmed(alternatives.substr(0, bar)));
    for (std::size_t i = 0; i < header->size(); ++i) {
      if (lower(trimmed((*header)[i])) == want) return static_cast<int>(i);
    }
    if (bar == std::string_view::npos) break;
    alternatives.remove_prefix(bar + 1);
  }
  if (ref.given) throw tool::lineFailure(inputName, 1, "no column \"" + ref.spec + "\" in the header row");
  return kNone;
}

struct Columns {
  int date, payee, amount, debit, credit, checkNumber, category, categoryCode, group, memo;
  int accountName, accountCode, accountDigit, status, storedDate;
};

class RowFields {
 public:
  RowFields(const CsvRow& row, bool trim) : row_(row), trim_(trim) {}
  bool has(int column) const { return column != kNone; }
  // The field, trimmed; an empty text for a column not read. A row without the column
  // (cut short) is told by `missing`.
  std::optional<std::string> get(int column) const {
    if (column == kNone) return std::string();
    if (column >= static_cast<int>(row_.fields.size())) return std::nullopt;
    const std::string& field = row_.fields[static_cast<std::size_t>(column)];
    return trim_ ? trimmed(field) : field;
  }

 private:
  const CsvRow& row_;
  bool trim_;
};

std::optional<int> smallNumber(const std::string& text, int lo, int hi) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  bool negative = text[0] == '-';
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value < lo || value > hi) return std::nullopt;
  return value;
}

// Reads one row into `entry`; the reason when the row cannot be read.
std::optional<std::string> readRow(const CsvRow& row, const Columns& c, const CsvLayout& layout,
                                   const std::string& accountName, ImportEntry& entry) {
  const RowFields fields(row, layout.trimFields);
  const auto field = [&](int column, const char* what, std::string& out) -> std::optional<std::string> {
    std::optional<std::string> value = fields.get(column);
    if (!value) return std::string("the row ends before its ") + what + " column (is the file cut short?)";
    out = std::move(*value);
    return std::nullopt;
  };
  std::string date, stored, amount, debit, credit, code, digit;
  struct Wanted {
    int column;
    const char* what;
    std::string* out;
  };
  for (const Wanted& w : {Wanted{c.date, "date", &date},
                          {c.storedDate, "stored date", &stored},
                          {c.amount, "amount", &amount},
                          {c.debit, "debit", &debit},
                          {c.credit, "credit", &credit},
                          {c.checkNumber, "check number", &entry.checkNumber},
                          {c.payee, "payee", &entry.payee},
                          {c.group, "group", &entry.group},
                          {c.category, "category", &entry.category},
                          {c.categoryCode, "category code", &code},
                          {c.memo, "memo", &entry.memo},
                          {c.accountName, "account", &entry.accountName},
                          {c.accountCode, "account code", &entry.accountCode},
                          {c.accountDigit, "account number", &digit}}) {
    if (auto reason = field(w.column, w.what, *w.out)) return reason;
  }
  entry.line = row.line;
  if (!date.empty()) {
    entry.date = readDate(date, layout.dateFormat, kInputFirstYear);
    if (!entry.date) return "date \"" + date + "\" is not a date of the form " + layout.dateFormat;
  }
  entry.storedDate = stored;
  if (!entry.date && stored.empty()) return std::string("no date");
  if (fields.has(c.amount)) {
    const std::optional<Cents> cents = readCents(amount, layout.decimalComma);
    if (!cents) return "amount \"" + amount + "\" is not an amount to the cent";
    entry.cents = layout.withdrawalNegative ? Cents{-cents->count} : *cents;
  } else {
    const std::optional<Cents> out =
        debit.empty() ? std::optional<Cents>(Cents{}) : readCents(debit, layout.decimalComma);
    const std::optional<Cents> in =
        credit.empty() ? std::optional<Cents>(Cents{}) : readCents(credit, layout.decimalComma);
    if (!out) return "debit \"" + debit + "\" is not an amount to the cent";
    if (!in) return "credit \"" + credit + "\" is not an amount to the cent";
    if (debit.empty() && credit.empty()) return std::string("neither a debit nor a credit");
    const auto magnitude = [](Cents c) { return c.count < 0 ? -c.count : c.count; };
    entry.cents = Cents{magnitude(*out) - magnitude(*in)};
  }
  if (!code.empty()) {
    entry.categoryCode = smallNumber(code, 0, 32767);
    if (!entry.categoryCode) return "category code \"" + code + "\" is not a number from 0 to 32767";
  }
  if (!digit.empty()) {
    entry.accountDigit = smallNumber(digit, 1, 9);
    if (!entry.accountDigit) return "account number \"" + digit + "\" is not 1 to 9";
  }
  if (!fields.has(c.accountName) && !fields.has(c.accountCode)) entry.accountName = accountName;
  return std::nullopt;
}

}  // namespace

CsvLayout exportCsvLayout() {
  CsvLayout layout;
  layout.date = named("iso_date");
  layout.storedDate = named("date");
  layout.payee = named("payee");
  layout.group = named("group");
  layout.amount = named("amount");
  layout.withdrawalNegative = false;
  layout.trimFields = false;
  layout.headerAlone = true;
  layout.checkNumber = named("check_number");
  layout.categoryCode = named("category");
  layout.category = named("category_name");
  layout.memo = named("description");
  layout.accountName = named("account_name");
  layout.accountCode = named("account_code");
  layout.accountDigit = named("account");
  layout.status = named("status");
  for (ColumnRef* ref : {&layout.date, &layout.storedDate, &layout.payee, &layout.amount, &layout.status})
    ref->given = true;
  return layout;
}

CsvLayout bankCsvLayout() {
  CsvLayout layout;
  layout.date = named("date|posting date|transaction date|booking date");
  layout.payee = named("payee|description|name|merchant");
  layout.amount = named("amount");
  layout.debit = named("debit|withdrawal|withdrawals");
  layout.credit = named("credit|deposit|deposits");
  layout.checkNumber = named("check|check number|check no|number|num");
  layout.category = named("category");
  layout.group = named("group");
  layout.memo = named("memo|note|notes");
  layout.accountName = named("account");
  layout.dateFormat = "%m/%d/%Y";
  return layout;
}

ImportedInput readCsvInput(const std::vector<CsvRow>& rows, const CsvLayout& layout, const std::string& accountName,
                           LineProblems& problems) {
  const std::string& name = problems.inputName();
  if (rows.empty() || (layout.header && rows.size() == 1 && !layout.headerAlone))
    throw tool::ToolFailure(name + ": no transactions in the file");
  const std::vector<std::string>* header = layout.header ? &rows[0].fields : nullptr;
  const auto at = [&](const ColumnRef& ref) { return resolve(ref, header, name); };
  Columns c{at(layout.date),         at(layout.payee),       at(layout.amount),      at(layout.debit),
            at(layout.credit),       at(layout.checkNumber), at(layout.category),    at(layout.categoryCode),
            at(layout.group),        at(layout.memo),        at(layout.accountName), at(layout.accountCode),
            at(layout.accountDigit), at(layout.status),      at(layout.storedDate)};
  if (c.date == kNone && c.storedDate == kNone)
    throw tool::ToolFailure(name + ": no date column (name one with --date)");
  if (c.amount == kNone && c.debit == kNone && c.credit == kNone) {
    throw tool::ToolFailure(name + ": no amount column (name one with --amount, or --debit and --credit)");
  }
  if (c.amount != kNone) c.debit = c.credit = kNone;

  ImportedInput input;
  int rejected = 0;
  for (std::size_t i = layout.header ? 1 : 0; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    if (c.status != kNone && static_cast<int>(row.fields.size()) > c.status &&
        trimmed(row.fields[static_cast<std::size_t>(c.status)]) == "rejected") {
      ++rejected;
      continue;
    }
    ImportEntry entry;
    if (const std::optional<std::string> reason = readRow(row, c, layout, accountName, entry)) {
      problems.bad(row.line, *reason);
      continue;
    }
    input.entries.push_back(std::move(entry));
  }
  if (rejected > 0) {
    input.notes.push_back(std::to_string(rejected) + (rejected == 1 ? " row is a record" : " rows are records") +
                          " that the reports reject (status rejected), left out");
  }
  return input;
}

}  // namespace lb::importing
