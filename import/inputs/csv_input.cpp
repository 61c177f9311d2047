// Bank and lbexport CSV rows turned into transactions by their layout, one row at a time.
#include "import/inputs/csv_input.h"

#include <optional>
#include <utility>

#include "import/inputs/amount_text.h"
#include "import/inputs/csv_detection.h"
#include "import/inputs/date_text.h"
#include "import/inputs/field_text.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr int kNone = -1;

using Fields = std::vector<std::string_view>;

ColumnRef named(std::string spec) { return {.spec = std::move(spec), .given = false}; }

bool isPosition(std::string_view spec) {
  if (spec.empty() || spec.size() > 3) return false;
  for (char c : spec) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The index of the column of the header named by one of the alternatives; kNone when
// there is none.
int namedColumn(std::string_view alternatives, const Fields& header) {
  while (true) {
    const std::size_t bar = alternatives.find('|');
    const std::string want = lower(trimmedView(alternatives.substr(0, bar)));
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (lower(trimmedView(header[i])) == want) return static_cast<int>(i);
    }
    if (bar == std::string_view::npos) return kNone;
    alternatives.remove_prefix(bar + 1);
  }
}

// The header's names, as a refusal lists them: "Date", "Amount", "Memo".
std::string headerList(const Fields& header) {
  std::string list;
  for (std::string_view f : header) list += (list.empty() ? "\"" : ", \"") + std::string(trimmedView(f)) + "\"";
  return list;
}

// The index of the column, kNone when it is not read; a named column that is not there
// is refused when the user named it, with the option that names another.
int resolve(const ColumnRef& ref, const char* option, const Fields* header, const CsvLayout& layout,
            const std::string& inputName, int line) {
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
  const int column = namedColumn(ref.spec, *header);
  if (column == kNone && ref.given) {
    if (layout.exportCsv) {
      throw tool::lineFailure(inputName, line,
                              "no column \"" + ref.spec +
                                  "\" in the header row, so this is not lbexport's CSV (a bank's CSV is read without "
                                  "--format, or with --format csv)");
    }
    throw tool::lineFailure(inputName, line,
                            "no column \"" + ref.spec + "\" in the header row (it has " + headerList(*header) +
                                "): name another with " + option);
  }
  return column;
}

struct Columns {
  int date, payee, amount, debit, credit, checkNumber, category, categoryCode, group, memo;
  int accountName, accountCode, accountDigit, status, storedDate, balance;
};

// The layout's columns in the header (none without one); a column refused, or no date or
// amount column, is a ToolFailure.
Columns resolveColumns(const CsvLayout& layout, const Fields* header, const std::string& name, int line) {
  const auto at = [&](const ColumnRef& ref, const char* option) {
    return resolve(ref, option, header, layout, name, line);
  };
  Columns c{at(layout.date, "--date"),
            at(layout.payee, "--payee"),
            at(layout.amount, "--amount"),
            at(layout.debit, "--debit"),
            at(layout.credit, "--credit"),
            at(layout.checkNumber, "--check"),
            at(layout.category, "--category"),
            at(layout.categoryCode, "--format csv"),
            at(layout.group, "--group"),
            at(layout.memo, "--memo"),
            at(layout.accountName, "--account-column"),
            at(layout.accountCode, "--format csv"),
            at(layout.accountDigit, "--format csv"),
            at(layout.status, "--format csv"),
            at(layout.storedDate, "--format csv"),
            at(layout.balance, "--balance")};
  if (c.date == kNone && c.storedDate == kNone)
    throw tool::ToolFailure(name + ": no date column (name one with --date)");
  if (c.amount == kNone && c.debit == kNone && c.credit == kNone) {
    throw tool::ToolFailure(name + ": no amount column (name one with --amount, or --debit and --credit)");
  }
  if (c.amount != kNone) c.debit = c.credit = kNone;
  return c;
}

class RowFields {
 public:
  RowFields(const Fields& fields, bool trim) : fields_(fields), trim_(trim) {}
  bool has(int column) const { return column != kNone; }
  // The field, trimmed; an empty text for a column not read. A row without the column
  // (cut short) has none.
  std::optional<std::string_view> get(int column) const {
    if (column == kNone) return std::string_view();
    if (column >= static_cast<int>(fields_.size())) return std::nullopt;
    const std::string_view field = fields_[static_cast<std::size_t>(column)];
    return trim_ ? trimmedView(field) : field;
  }

 private:
  const Fields& fields_;
  bool trim_;
};

std::optional<int> smallNumber(std::string_view text, int lo, int hi) {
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

// The texts of a row that are read further before they go into the entry.
struct RowTexts {
  std::string_view date, stored, amount, debit, credit, code, digit, balance;
};

// Every column's text into `texts` or the entry; the reason when the row is cut short.
std::optional<std::string> readTexts(const RowFields& fields, const Columns& c, RowTexts& t, ImportEntry& entry) {
  struct Wanted {
    int column;
    const char* what;
    std::string_view* out;
  };
  for (const Wanted& w : {Wanted{c.date, "date", &t.date},
                          {c.storedDate, "stored date", &t.stored},
                          {c.amount, "amount", &t.amount},
                          {c.debit, "debit", &t.debit},
                          {c.credit, "credit", &t.credit},
                          {c.checkNumber, "check number", &entry.checkNumber},
                          {c.payee, "payee", &entry.payee},
                          {c.group, "group", &entry.group},
                          {c.category, "category", &entry.category},
                          {c.categoryCode, "category code", &t.code},
                          {c.memo, "memo", &entry.memo},
                          {c.accountName, "account", &entry.accountName},
                          {c.accountCode, "account code", &entry.accountCode},
                          {c.accountDigit, "account number", &t.digit},
                          {c.balance, "balance", &t.balance}}) {
    const std::optional<std::string_view> value = fields.get(w.column);
    if (!value) return std::string("the row ends before its ") + w.what + " column (is the file cut short?)";
    *w.out = *value;
  }
  return std::nullopt;
}

std::string notAnAmount(const char* what, std::string_view text, const CsvLayout& layout) {
  std::string words = std::string(what) + " \"" + std::string(text) + "\" is not an amount to the cent";
  // Cents after the other mark ("12,50" read with a decimal point): the option that reads them.
  const std::size_t mark = text.find_last_of(".,");
  const std::size_t after = mark == std::string_view::npos ? 0 : text.size() - mark - 1;
  const bool otherMark = (after == 1 || after == 2) && (text[mark] == ',') != layout.decimalComma;
  if (!layout.exportCsv && otherMark && readCents(text, !layout.decimalComma)) {
    words += layout.decimalComma ? " with a decimal comma (read it with --decimal-point)"
                                 : " with a decimal point (read it with --decimal-comma)";
  }
  return words;
}

// A date that does not read, with the option that reads it.
std::string notADate(std::string_view text, const CsvLayout& layout) {
  std::string words = "date \"" + std::string(text) + "\" is not a date of the form " + layout.dateFormat;
  if (layout.exportCsv) return words;
  const std::string reading = dateFormatReading(text);
  return words +
         (reading.empty() ? " (give its form with --date-format)" : " (read it with --date-format " + reading + ")");
}

// The amount, or the debit less the credit; the reason when they do not read.
std::optional<std::string> readAmount(bool oneColumn, const RowTexts& t, const CsvLayout& layout, Cents& cents) {
  if (oneColumn) {
    const std::optional<Cents> read = readCents(t.amount, layout.decimalComma);
    if (!read) return notAnAmount("amount", t.amount, layout);
    cents = layout.withdrawalNegative ? Cents{-read->count} : *read;
    return std::nullopt;
  }
  const std::optional<Cents> out =
      t.debit.empty() ? std::optional<Cents>(Cents{}) : readCents(t.debit, layout.decimalComma);
  const std::optional<Cents> in =
      t.credit.empty() ? std::optional<Cents>(Cents{}) : readCents(t.credit, layout.decimalComma);
  if (!out) return notAnAmount("debit", t.debit, layout);
  if (!in) return notAnAmount("credit", t.credit, layout);
  if (t.debit.empty() && t.credit.empty()) return std::string("neither a debit nor a credit");
  const auto magnitude = [](Cents c) { return c.count < 0 ? -c.count : c.count; };
  cents = Cents{magnitude(*out) - magnitude(*in)};
  return std::nullopt;
}

// The category code and account number lbexport's CSV gives; the reason when they do not read.
std::optional<std::string> readCodes(const RowTexts& t, ImportEntry& entry) {
  if (!t.code.empty()) {
    entry.categoryCode = smallNumber(t.code, 0, 32767);
    if (!entry.categoryCode) return "category code \"" + std::string(t.code) + "\" is not a number from 0 to 32767";
  }
  if (!t.digit.empty()) {
    entry.accountDigit = smallNumber(t.digit, 1, 9);
    if (!entry.accountDigit) return "account number \"" + std::string(t.digit) + "\" is not 1 to 9";
  }
  return std::nullopt;
}

// Reads one row into `entry`; the reason when the row cannot be read.
std::optional<std::string> readRow(const CsvRows& row, const Columns& c, const CsvLayout& layout,
                                   const std::string& accountName, ImportEntry& entry) {
  const RowFields fields(row.fields(), layout.trimFields);
  RowTexts t;
  if (auto reason = readTexts(fields, c, t, entry)) return reason;
  entry.line = row.line();
  if (!t.date.empty()) {
    entry.date = readDate(t.date, layout.dateFormat, kInputFirstYear);
    if (!entry.date) return notADate(t.date, layout);
  }
  entry.storedDate = t.stored;
  if (!entry.date && t.stored.empty()) return std::string("no date");
  if (auto reason = readAmount(fields.has(c.amount), t, layout, entry.cents)) return reason;
  if (auto reason = readCodes(t, entry)) return reason;
  if (!fields.has(c.accountName) && !fields.has(c.accountCode)) entry.accountName = accountName;
  return std::nullopt;
}

// A row with more fields than the header, the extra ones not all empty: a separator
// in a field that is not quoted (a thousands comma), which would shift the columns.
std::optional<std::string> extraFields(const Fields& fields, std::size_t headerFields) {
  if (headerFields == 0 || fields.size() <= headerFields) return std::nullopt;
  bool filled = false;
  for (std::size_t i = headerFields; i < fields.size(); ++i) filled = filled || !trimmedView(fields[i]).empty();
  if (!filled) return std::nullopt;
  return "the row has " + std::to_string(fields.size()) + " fields and the header " + std::to_string(headerFields) +
         ": a separator in a field that is not in quotes (such as a thousands comma in an amount); quote that field "
         "or drop the mark, or leave the row out with --skip-bad";
}

// The balance before a row, from its balance and its amount (a check taken out of it).
struct BalanceRow {
  int line = 0;
  std::optional<tool::CalendarDate> date;
  Cents before;
};

bool isRejected(const Fields& fields, const Columns& c) {
  return c.status != kNone && static_cast<int>(fields.size()) > c.status &&
         trimmedView(fields[static_cast<std::size_t>(c.status)]) == "rejected";
}

// The columns, or none when they are refused (the refusal kept as the import's failure).
std::optional<Columns> columnsOf(const CsvLayout& layout, const Fields* header, int line, LineProblems& problems) {
  try {
    return resolveColumns(layout, header, problems.inputName(), line);
  } catch (const tool::ToolFailure& failure) {
    problems.fail(Stage::Columns, failure);
    return std::nullopt;
  }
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
  layout.exportCsv = true;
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

InputNotes readCsvInput(CsvRows& rows, const CsvLayout& layout, const std::string& accountName, LineProblems& problems,
                        EntrySink& sink) {
  std::optional<Columns> columns;
  std::size_t leading = layout.leadingRows;
  bool first = true;
  std::size_t headerFields = 0;
  int dataRows = 0, rejected = 0;
  std::optional<BalanceRow> firstBalance, lastBalance;
  while (rows.next()) {
    if (leading > 0) {
      --leading;
      continue;
    }
    if (std::exchange(first, false)) {
      columns = columnsOf(layout, layout.header ? &rows.fields() : nullptr, rows.line(), problems);
      if (layout.header) {
        headerFields = rows.fields().size();
        continue;
      }
    }
    ++dataRows;
    if (problems.stopped(Stage::Rows)) continue;
    if (isRejected(rows.fields(), *columns)) {
      ++rejected;
      continue;
    }
    ImportEntry entry;
    std::optional<std::string> reason = extraFields(rows.fields(), headerFields);
    if (!reason) reason = readRow(rows, *columns, layout, accountName, entry);
    if (!reason && columns->balance != kNone) {
      const std::string_view text = trimmedView(rows.fields()[static_cast<std::size_t>(columns->balance)]);
      if (const std::optional<Cents> balance = readCents(text, layout.decimalComma)) {
        lastBalance = BalanceRow{entry.line, entry.date, Cents{balance->count + entry.cents.count}};
        if (!firstBalance) firstBalance = lastBalance;
      }
    }
    if (reason) {
      problems.bad(Stage::Rows, rows.line(), *reason);
    } else {
      sink.take(entry);
    }
  }
  // A header without rows is lbexport's CSV of an empty register.
  if (dataRows == 0 && !(layout.header && layout.headerAlone && !first))
    problems.fail(Stage::Empty, tool::ToolFailure(problems.inputName() + ": no transactions in the file"));
  InputNotes notes;
  if (rejected > 0) {
    notes.push_back(std::to_string(rejected) + (rejected == 1 ? " row is a record" : " rows are records") +
                    " that the reports reject (status rejected), left out");
  }
  if (firstBalance) {
    // The earliest transaction is the first row, or the last in a file written newest first.
    const bool newestFirst = firstBalance->date && lastBalance->date && *lastBalance->date < *firstBalance->date;
    const BalanceRow& earliest = newestFirst ? *lastBalance : *firstBalance;
    notes.push_back("the balance before the first transaction (line " + std::to_string(earliest.line) + ") is " +
                    tool::centsText(earliest.before.dollars()) + "; LBCHRON asks for it as its beginning balance");
  }
  return notes;
}

}  // namespace lb::importing
