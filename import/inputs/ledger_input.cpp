// Postings of another ledger grouped into transactions and seen from one bank account.
#include "import/inputs/ledger_input.h"

#include <optional>

#include "import/inputs/amount_text.h"
#include "import/inputs/date_text.h"
#include "import/inputs/field_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

struct Posting {
  int line = 0;
  std::string account;
  std::string amount;
  std::string commodity;
  std::string comment;  // the posting's own (ledger: with the transaction's note after it)
};

struct Transaction {
  int line = 0;
  std::string key;  // what tells one transaction from the next, with the balance (ledger)
  std::string date, code, description, comment;
  std::vector<Posting> postings;
};

bool isUnder(const std::string& account, const std::string& chosen) {
  const std::string a = lower(account), c = lower(chosen);
  return a == c || (a.size() > c.size() && a.starts_with(c) && a[c.size()] == ':');
}

std::string categoryOf(const std::string& account) {
  const std::string folded = lower(account);
  for (std::string_view top : {"expenses:", "income:", "revenues:", "expense:", "revenue:"}) {
    if (folded.starts_with(top) && folded.size() > top.size()) return account.substr(top.size());
  }
  return account;
}

// The comment's lines: a "group: X" tag gives the group, other "name: value" tags are
// dropped, and the remaining lines make the memo.
void readComment(const std::string& comment, ImportEntry& entry) {
  std::string_view rest = comment;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string line = trimmed(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    const bool tag = colon != std::string::npos && colon > 0 && line.find(' ') > colon;
    if (tag && lower(line.substr(0, colon)) == "group") {
      entry.group = trimmed(line.substr(colon + 1));
    } else if (!tag) {
      if (!entry.memo.empty()) entry.memo += ' ';
      entry.memo += line;
    }
  }
}

std::optional<tool::CalendarDate> readLedgerDate(const std::string& text) {
  if (auto date = readDate(text, "%Y-%m-%d", kInputFirstYear)) return date;
  return readDate(text, "%Y/%m/%d", kInputFirstYear);
}

// Ledger's rows name no transaction: rows of one date, code and payee are one until their
// dollar amounts add up to zero, so that two equal transactions in a row stay two. Rows
// whose amounts are not all dollars stay together as long as the three are the same.
class LedgerBalance {
 public:
  // True when the posting, added to the open transaction, closes it.
  bool closes(const Posting& p) {
    const std::string commodity = trimmed(p.commodity);
    const std::optional<Cents> cents = readCents(p.amount, false);
    if (!cents || (!commodity.empty() && commodity != "$")) readable_ = false;
    if (cents) sum_ += cents->count;
    ++postings_;
    if (!readable_ || postings_ < 2 || sum_ != 0) return false;
    *this = {};
    return true;
  }
  void reset() { *this = {}; }

 private:
  std::int64_t sum_ = 0;
  int postings_ = 0;
  bool readable_ = true;
};

std::vector<Transaction> group(const std::vector<CsvRow>& rows, LedgerCsvKind kind, LineProblems& problems) {
  std::vector<Transaction> transactions;
  LedgerBalance balance;
  bool closed = true;
  std::size_t first = 0;
  std::size_t columns = 8;
  if (kind == LedgerCsvKind::Hledger) {
    if (rows.empty() || rows[0].fields.empty() || trimmed(rows[0].fields[0]) != "txnidx") {
      throw tool::lineFailure(problems.inputName(), 1, "not the CSV of hledger print -O csv (no txnidx header)");
    }
    first = 1;
    columns = 10;
  }
  for (std::size_t i = first; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    if (row.fields.size() < columns) {
      problems.bad(row.line, "a row of " + std::to_string(row.fields.size()) + " fields, not " +
                                 std::to_string(columns) + " (is the file cut short?)");
      continue;
    }
    const auto f = [&](std::size_t n) { return row.fields[n]; };
    Transaction t;
    Posting p;
    if (kind == LedgerCsvKind::Hledger) {
      t = {.line = row.line,
           .key = f(0),
           .date = f(1),
           .code = f(4),
           .description = f(5),
           .comment = f(6),
           .postings = {}};
      // The posting comment, when the CSV has the column (hledger 1.19 and later).
      p = {.line = row.line,
           .account = f(7),
           .amount = f(8),
           .commodity = f(9),
           .comment = row.fields.size() > 13 ? f(13) : std::string()};
    } else {
      t = {.line = row.line,
           .key = f(0) + '\x1f' + f(1) + '\x1f' + f(2),
           .date = f(0),
           .code = f(1),
           .description = f(2),
           .comment = {},
           .postings = {}};
      p = {.line = row.line, .account = f(3), .amount = f(5), .commodity = f(4), .comment = f(7)};
    }
    if (transactions.empty() || transactions.back().key != t.key || (kind == LedgerCsvKind::Ledger && closed)) {
      balance.reset();
      transactions.push_back(std::move(t));
    }
    closed = kind == LedgerCsvKind::Ledger && balance.closes(p);
    transactions.back().postings.push_back(std::move(p));
  }
  return transactions;
}

}  // namespace

ImportedInput readLedgerCsvInput(const std::vector<CsvRow>& rows, LedgerCsvKind kind, const std::string& account,
                                 LineProblems& problems) {
  ImportedInput input;
  bool seen = false;
  for (const Transaction& t : group(rows, kind, problems)) {
    bool touches = false;
    for (const Posting& p : t.postings) touches = touches || isUnder(p.account, account);
    if (!touches) continue;
    seen = true;
    const std::optional<tool::CalendarDate> date = readLedgerDate(t.date);
    if (!date) {
      problems.bad(t.line, "date \"" + t.date + "\" is not a date");
      continue;
    }
    ImportEntry base;
    base.line = t.line;
    base.date = date;
    base.checkNumber = trimmed(t.code);
    base.payee = trimmed(t.description);
    base.accountName = account;
    std::vector<ImportEntry> parts;
    bool good = true;
    for (const Posting& p : t.postings) {
      if (isUnder(p.account, account)) continue;
      const std::string commodity = trimmed(p.commodity);
      if (!commodity.empty() && commodity != "$") {
        problems.bad(p.line, "commodity \"" + commodity + "\" is not dollars");
        good = false;
        break;
      }
      const std::optional<Cents> cents = readCents(p.amount, false);
      if (!cents) {
        problems.bad(p.line, "amount \"" + p.amount + "\" is not an amount to the cent");
        good = false;
        break;
      }
      ImportEntry entry = base;
      entry.line = p.line;
      // The transaction's comment, then the posting's own.
      readComment(t.comment + "\n" + p.comment, entry);
      entry.cents = *cents;
      entry.category = categoryOf(trimmed(p.account));
      parts.push_back(std::move(entry));
    }
    if (!good) continue;
    for (ImportEntry& entry : parts) input.entries.push_back(std::move(entry));
  }
  if (!seen)
    throw tool::ToolFailure(problems.inputName() + ": no transaction has a posting to the account \"" + account + "\"");
  return input;
}

}  // namespace lb::importing
