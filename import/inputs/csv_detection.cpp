// Finding a bank CSV's layout from its first rows: each choice scored over the rows read ahead.
#include "import/inputs/csv_detection.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "import/inputs/amount_text.h"
#include "import/inputs/date_text.h"
#include "import/inputs/field_text.h"
#include "import/inputs/header_names.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

constexpr std::size_t kRowsRead = 2000;    // the rows looked at
constexpr std::size_t kHeaderWithin = 30;  // the rows the header is looked for in

struct HeadRow {
  int line = 0;
  std::vector<std::string> fields;
};
using HeadRows = std::vector<HeadRow>;

// The rows of the look-ahead split by `separator`; none past a row it cannot read.
HeadRows rowsOf(std::string_view head, char separator, const std::string& inputName) {
  HeadRows rows;
  MemoryBytes bytes(head);
  CsvRows csv(bytes, {.separator = separator}, inputName);
  try {
    while (rows.size() < kRowsRead && csv.next()) {
      HeadRow& row = rows.emplace_back();
      row.line = csv.line();
      for (std::string_view f : csv.fields()) row.fields.emplace_back(f);
    }
  } catch (const tool::ToolFailure&) {
    // Rows that do not read under this separator end the look; what was read counts.
  }
  return rows;
}

// The column of the row whose header is one of the role's names, the likeliest name first.
std::optional<std::size_t> columnNamed(ColumnRole role, const std::vector<std::string>& keys,
                                       const std::vector<bool>& taken) {
  for (std::string_view name : headerNames(role)) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!taken[i] && keys[i] == name) return i;
    }
  }
  return std::nullopt;
}

std::vector<std::string> keysOf(const HeadRow& row) {
  std::vector<std::string> keys;
  keys.reserve(row.fields.size());
  for (const std::string& f : row.fields) keys.push_back(headerKey(f));
  return keys;
}

// True when the row names a date column and an amount (or a debit or credit) column.
bool isHeaderRow(const HeadRow& row) {
  const std::vector<std::string> keys = keysOf(row);
  const std::vector<bool> none(keys.size(), false);
  const auto has = [&](ColumnRole r) { return columnNamed(r, keys, none).has_value(); };
  return has(ColumnRole::Date) && (has(ColumnRole::Amount) || has(ColumnRole::Debit) || has(ColumnRole::Credit));
}

std::optional<std::size_t> headerIndex(const HeadRows& rows) {
  for (std::size_t i = 0; i < rows.size() && i < kHeaderWithin; ++i) {
    if (isHeaderRow(rows[i])) return i;
  }
  return std::nullopt;
}

// How well a separator splits the rows: a header found, then the rows of the commonest
// field count (two fields or more), then that count.
std::array<std::size_t, 3> separatorScore(const HeadRows& rows) {
  std::map<std::size_t, std::size_t> counts;
  for (const HeadRow& row : rows) {
    if (row.fields.size() >= 2) ++counts[row.fields.size()];
  }
  std::array<std::size_t, 3> best{headerIndex(rows) ? 1u : 0u, 0, 0};
  for (const auto& [fields, rowCount] : counts) {
    if (rowCount > best[1] || (rowCount == best[1] && fields > best[2])) {
      best[1] = rowCount;
      best[2] = fields;
    }
  }
  return best;
}

std::string shown(char separator) {
  return separator == '\t' ? std::string("tab") : "\"" + std::string(1, separator) + "\"";
}

// A text from the file as a message shows it: its control bytes as ^X.
std::string visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += '^';
      out += static_cast<char>(byte == 0x7F ? '?' : byte + '@');
    } else {
      out += c;
    }
  }
  return out;
}

std::string headerList(const HeadRow& header) {
  std::string list;
  for (const std::string& f : header.fields) list += (list.empty() ? "\"" : ", \"") + visible(f) + "\"";
  return list;
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the layout is being found from: the rows read ahead and the header among them.
struct Finding {
  const HeadRows& rows;
  std::size_t first;  // the first data row
  const HeadRow* header;
  const std::string& inputName;
  CsvLayout& layout;
  std::vector<std::string>& block;

  // The texts of a column over the data rows, empty ones left out.
  std::vector<std::string_view> values(int column) const {
    std::vector<std::string_view> out;
    if (column < 0) return out;
    for (std::size_t i = first; i < rows.size(); ++i) {
      const auto& f = rows[i].fields;
      if (static_cast<std::size_t>(column) < f.size() && !trimmedView(f[static_cast<std::size_t>(column)]).empty()) {
        out.push_back(trimmedView(f[static_cast<std::size_t>(column)]));
      }
    }
    return out;
  }
  int lineOfHeader() const { return header ? header->line : rows.empty() ? 1 : rows.front().line; }
  void say(const std::string& what, const std::string& choice, const std::string& option) {
    std::string line = "  " + what;
    line.resize(std::max<std::size_t>(line.size(), 16), ' ');
    block.push_back(line + choice + (option.empty() ? "" : "  (" + option + ")"));
  }
};

// The column a ref names in the header, by position or name; -1 for none.
int columnOf(const ColumnRef& ref, const HeadRow* header) {
  if (ref.spec.empty()) return -1;
  if (isDigits(ref.spec) && ref.spec.size() <= 3) return std::stoi(ref.spec) - 1;
  if (!header) return -1;
  for (std::size_t i = 0; i < header->fields.size(); ++i) {
    if (headerKey(header->fields[i]) == headerKey(ref.spec)) return static_cast<int>(i);
  }
  return -1;
}

std::string columnText(int column, const HeadRow* header) {
  std::string text = "column " + std::to_string(column + 1);
  if (header && static_cast<std::size_t>(column) < header->fields.size()) {
    text += " \"" + visible(header->fields[static_cast<std::size_t>(column)]) + "\"";
  }
  return text;
}

struct RoleRef {
  ColumnRole role;
  ColumnRef* ref;
};

// Each column not given by hand found by its header name, each header column taken once.
void findColumns(Finding& f) {
  CsvLayout& l = f.layout;
  const std::array<RoleRef, 9> roles = {{{ColumnRole::Date, &l.date},
                                         {ColumnRole::Amount, &l.amount},
                                         {ColumnRole::Debit, &l.debit},
                                         {ColumnRole::Credit, &l.credit},
                                         {ColumnRole::Balance, &l.balance},
                                         {ColumnRole::CheckNumber, &l.checkNumber},
                                         {ColumnRole::Payee, &l.payee},
                                         {ColumnRole::Memo, &l.memo},
                                         {ColumnRole::Category, &l.category}}};
  const std::vector<std::string> keys = f.header ? keysOf(*f.header) : std::vector<std::string>{};
  std::vector<bool> taken(keys.size(), false);
  for (const RoleRef& r : roles) {
    const int column = columnOf(*r.ref, f.header);
    if (r.ref->given && column >= 0 && static_cast<std::size_t>(column) < taken.size()) {
      taken[static_cast<std::size_t>(column)] = true;
    }
  }
  const bool amountGiven = l.amount.given, splitGiven = l.debit.given || l.credit.given;
  struct Said {
    int column;
    ColumnRole role;
    bool given;
  };
  std::vector<Said> said;
  for (const RoleRef& r : roles) {
    if (r.ref->given) {
      if (const int column = columnOf(*r.ref, f.header); column >= 0) said.push_back({column, r.role, true});
      continue;
    }
    *r.ref = {};
    if ((r.role == ColumnRole::Debit || r.role == ColumnRole::Credit) && (amountGiven || !l.amount.spec.empty())) {
      continue;
    }
    if (r.role == ColumnRole::Amount && splitGiven) continue;
    std::optional<std::size_t> column = columnNamed(r.role, keys, taken);
    if (!column && r.role == ColumnRole::CheckNumber) {
      // A reference column holds check numbers only where every one read ahead is digits.
      column = columnNamed(ColumnRole::Reference, keys, taken);
      if (column) {
        const std::vector<std::string_view> refs = f.values(static_cast<int>(*column));
        if (!std::all_of(refs.begin(), refs.end(), isDigits)) column.reset();
      }
    }
    if (!column) continue;
    taken[*column] = true;
    r.ref->spec = std::to_string(*column + 1);
    said.push_back({static_cast<int>(*column), r.role, false});
  }
  std::stable_sort(said.begin(), said.end(), [](const Said& a, const Said& b) { return a.column < b.column; });
  for (const Said& s : said) {
    f.say(std::string(roleName(s.role)), columnText(s.column, f.header),
          s.given ? "given" : std::string(roleOption(s.role)));
  }
}

void requireColumns(Finding& f) {
  const CsvLayout& l = f.layout;
  const std::string where = f.header ? "the header row has " + headerList(*f.header) : "the file has no header row";
  const auto refuse = [&](const std::string& what) {
    throw tool::lineFailure(f.inputName, f.lineOfHeader(), what + " (" + where + ")");
  };
  if (l.date.spec.empty()) refuse("no date column found: name it with --date COL");
  if (l.amount.spec.empty() && l.debit.spec.empty() && l.credit.spec.empty()) {
    refuse("no amount column found: name it with --amount COL, or --debit COL and --credit COL");
  }
  if (l.payee.spec.empty()) refuse("no payee column found: name it with --payee COL");
}

// The date form under which every date read ahead reads; two that fit are refused.
void findDateFormat(Finding& f, bool byHand) {
  if (byHand) {
    f.say("date form", f.layout.dateFormat, "given");
    return;
  }
  const std::vector<std::string_view> dates = f.values(columnOf(f.layout.date, f.header));
  std::vector<std::string> fit;
  for (const std::string& format : knownDateFormats()) {
    const bool all = std::all_of(dates.begin(), dates.end(),
                                 [&](std::string_view d) { return readDate(d, format, kInputFirstYear).has_value(); });
    if (all) fit.push_back(format);
  }
  const int line = f.first < f.rows.size() ? f.rows[f.first].line : f.lineOfHeader();
  if (dates.empty()) {
    // No date read ahead (no rows, or rows the reading refuses): the reading says why.
  } else if (fit.empty()) {
    // No one form reads them all: the likeliest one, the rows it cannot read refused by line.
    std::size_t most = 0;
    for (const std::string& format : knownDateFormats()) {
      const auto n = static_cast<std::size_t>(std::count_if(dates.begin(), dates.end(), [&](std::string_view d) {
        return readDate(d, format, kInputFirstYear).has_value();
      }));
      if (n > most) {
        most = n;
        f.layout.dateFormat = format;
      }
    }
    if (most == 0) {
      throw tool::lineFailure(f.inputName, line,
                              "date \"" + visible(dates.front()) +
                                  "\" reads in no form lbimport knows: give its form with --date-format, such as "
                                  "--date-format %d.%m.%Y");
    }
  } else if (fit.size() > 1) {
    std::string options;
    for (const std::string& format : fit) options += (options.empty() ? "" : " or ") + ("--date-format " + format);
    throw tool::lineFailure(f.inputName, line,
                            "the dates read as " + fit[0] + " and as " + fit[1] + " (no day after the 12th" +
                                (f.rows.size() >= kRowsRead ? " in the rows read ahead" : "") + "): choose one with " +
                                options);
  } else {
    f.layout.dateFormat = fit.front();
  }
  f.say("date form", f.layout.dateFormat, "--date-format");
}

// The mark before the cents: the last point or comma followed by one or two digits.
char decimalMarkOf(std::string_view amount) {
  const std::size_t at = amount.find_last_of(".,");
  if (at == std::string_view::npos) return '\0';
  std::size_t digits = 0;
  while (at + 1 + digits < amount.size() && amount[at + 1 + digits] >= '0' && amount[at + 1 + digits] <= '9') ++digits;
  // Three digits after a mark ("1.005") may be thousands or a third decimal: no vote.
  return digits == 1 || digits == 2 ? amount[at] : '\0';
}

// A currency sign or code in the amounts read ahead, for the block: "EUR", "$"; empty: none.
std::string currencyIn(const std::vector<std::string_view>& amounts) {
  static constexpr std::string_view kSigns[] = {"US$", "CA$", "$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"};
  for (std::string_view a : amounts) {
    for (std::string_view sign : kSigns) {
      if (a.find(sign) != std::string_view::npos) return std::string(sign);
    }
    std::size_t letters = 0;
    for (std::size_t i = 0; i <= a.size(); ++i) {
      if (i < a.size() && a[i] >= 'A' && a[i] <= 'Z') {
        ++letters;
      } else {
        if (letters == 3) return std::string(a.substr(i - 3, 3));
        letters = 0;
      }
    }
  }
  return {};
}

void findDecimalMark(Finding& f, bool byHand) {
  std::vector<std::string_view> amounts;
  for (const ColumnRef* ref : {&f.layout.amount, &f.layout.debit, &f.layout.credit, &f.layout.balance}) {
    const std::vector<std::string_view> v = f.values(columnOf(*ref, f.header));
    amounts.insert(amounts.end(), v.begin(), v.end());
  }
  if (!byHand) {
    std::size_t commas = 0, points = 0;
    for (std::string_view a : amounts) {
      const char mark = decimalMarkOf(a);
      commas += mark == ',';
      points += mark == '.';
    }
    f.layout.decimalComma = commas > points;
  }
  f.say("decimals", std::string(f.layout.decimalComma ? "comma, thousands \".\" or blank" : "point, thousands \",\""),
        byHand                  ? "given"
        : f.layout.decimalComma ? "--decimal-point"
                                : "--decimal-comma");
  if (const std::string currency = currencyIn(amounts); !currency.empty()) f.say("currency", currency, "");
}

// Newest first when the first date read ahead is later than the last.
void findOrder(Finding& f) {
  const std::vector<std::string_view> dates = f.values(columnOf(f.layout.date, f.header));
  std::optional<tool::CalendarDate> first, last;
  for (std::string_view d : dates) {
    if (const auto date = readDate(d, f.layout.dateFormat, kInputFirstYear)) {
      if (!first) first = date;
      last = date;
    }
  }
  if (!first || *first == *last) return;
  f.say("order", *first < *last ? "oldest first" : "newest first", "");
}

}  // namespace

const std::vector<std::string>& knownDateFormats() {
  static const std::vector<std::string> kFormats = {"%m/%d/%Y", "%d/%m/%Y", "%Y-%m-%d", "%d.%m.%Y", "%m-%d-%Y",
                                                    "%d-%m-%Y", "%Y/%m/%d", "%Y.%m.%d", "%m/%d/%y", "%d/%m/%y",
                                                    "%d.%m.%y", "%m-%d-%y", "%d-%m-%y", "%Y%m%d"};
  return kFormats;
}

std::string dateFormatReading(std::string_view text) {
  for (const std::string& format : knownDateFormats()) {
    if (readDate(text, format, kInputFirstYear)) return format;
  }
  return {};
}

bool isExportCsvHeader(std::string_view firstLine) {
  if (firstLine.starts_with("\xEF\xBB\xBF")) firstLine.remove_prefix(3);
  return firstLine.starts_with("record,status,number,account,account_code,account_name,check_number,date,iso_date,");
}

FoundCsv findBankCsv(std::string_view head, bool whole, const CsvLayout& given, const CsvByHand& byHand,
                     const std::string& inputName) {
  FoundCsv found{.layout = given, .block = {}};
  CsvLayout& layout = found.layout;
  std::vector<std::string>& block = found.block;
  (void)whole;
  block.push_back("read as a bank's CSV; an option given by hand overrides what was found:");
  if (!byHand.separator) {
    std::array<std::size_t, 3> best{};
    for (char separator : {',', ';', '\t', '|'}) {
      const std::array<std::size_t, 3> score = separatorScore(rowsOf(head, separator, inputName));
      if (score > best) {
        best = score;
        layout.dialect.separator = separator;
      }
    }
  }
  const HeadRows rows = rowsOf(head, layout.dialect.separator, inputName);
  std::optional<std::size_t> headerAt;
  if (layout.header) {
    headerAt = headerIndex(rows);
    if (!headerAt) headerAt = 0;  // the first row, whose names the options give
  }
  Finding f{.rows = rows,
            .first = headerAt ? *headerAt + 1 : 0,
            .header = headerAt && *headerAt < rows.size() ? &rows[*headerAt] : nullptr,
            .inputName = inputName,
            .layout = layout,
            .block = block};
  f.say("separator", shown(layout.dialect.separator), byHand.separator ? "given" : "--separator");
  if (f.header) {
    layout.leadingRows = *headerAt;
    f.say("header", "line " + std::to_string(f.header->line), "--no-header");
  } else {
    f.say("header", "none", "given");
  }
  findColumns(f);
  requireColumns(f);
  findDateFormat(f, byHand.dateFormat);
  findDecimalMark(f, byHand.decimalMark);
  findOrder(f);
  return found;
}

}  // namespace lb::importing
