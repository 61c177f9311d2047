// Postings of another ledger grouped into transactions and seen from one bank account.
#include "import/inputs/ledger_input.h"

#include <cstdint>
#include <optional>
#include <utility>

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

bool isUnder(std::string_view account, const std::string& chosen) {
  const std::string a = lower(account), c = lower(chosen);
  return a == c || (a.size() > c.size() && a.starts_with(c) && a[c.size()] == ':');
}

std::string_view categoryOf(std::string_view account) {
  const std::string folded = lower(account);
  for (std::string_view top : {"expenses:", "income:", "revenues:", "expense:", "revenue:"}) {
    if (folded.starts_with(top) && folded.size() > top.size()) return account.substr(top.size());
  }
  return account;
}

// The comment's lines: a "group: X" tag gives the group, other "name: value" tags are
// dropped, and the remaining lines make the memo.
void readComment(std::string_view comment, std::string& group, std::string& memo) {
  group.clear();
  memo.clear();
  while (!comment.empty()) {
    const std::size_t end = comment.find('\n');
    const std::string_view line = trimmedView(comment.substr(0, end));
    comment.remove_prefix(end == std::string_view::npos ? comment.size() : end + 1);
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    const bool tag = colon != std::string_view::npos && colon > 0 && line.find(' ') > colon;
    if (tag && lower(line.substr(0, colon)) == "group") {
      group = trimmedView(line.substr(colon + 1));
    } else if (!tag) {
      if (!memo.empty()) memo += ' ';
      memo += line;
    }
  }
}

std::optional<tool::CalendarDate> readLedgerDate(std::string_view text) {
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
    const std::string_view commodity = trimmedView(p.commodity);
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

// The rows grouped into transactions as they come, each handed on whole once its last
// posting is read.
class LedgerReader {
 public:
  LedgerReader(LedgerCsvKind kind, const std::string& account, LineProblems& problems, EntrySink& sink)
      : kind_(kind), account_(account), problems_(problems), sink_(sink) {}

  void read(CsvRows& rows) {
    bool first = true;
    while (rows.next()) {
      if (std::exchange(first, false) && kind_ == LedgerCsvKind::Hledger) {
        if (rows.fields().empty() || trimmedView(rows.fields()[0]) != "txnidx") noHeader();
      } else if (!problems_.stopped(Stage::Rows)) {
        addRow(rows);
      }
    }
    if (first && kind_ == LedgerCsvKind::Hledger) noHeader();
    finishTransaction();
    if (!seen_) {
      problems_.fail(Stage::Account,
                     tool::ToolFailure(problems_.inputName() + ": no transaction has a posting to the account \"" +
                                       account_ + "\""));
    }
  }

 private:
  void noHeader() {
    problems_.fail(Stage::Columns, tool::lineFailure(problems_.inputName(), 1,
                                                     "not the CSV of hledger print -O csv (no txnidx header)"));
  }

  void addRow(const CsvRows& rows) {
    const std::vector<std::string_view>& f = rows.fields();
    const std::size_t columns = kind_ == LedgerCsvKind::Hledger ? 10 : 8;
    if (f.size() < columns) {
      return problems_.bad(Stage::Rows, rows.line(),
                           "a row of " + std::to_string(f.size()) + " fields, not " + std::to_string(columns) +
                               " (is the file cut short?)");
    }
    const bool hledger = kind_ == LedgerCsvKind::Hledger;
    key_ = f[0];
    if (!hledger) {
      for (const std::size_t n : {1, 2}) (key_ += '\x1f') += f[n];
    }
    if (!open_ || key_ != t_.key || (!hledger && closed_)) {
      finishTransaction();
      balance_.reset();
      open_ = true;
      t_.line = rows.line();
      t_.key = key_;
      t_.date = f[hledger ? 1 : 0];
      t_.code = f[hledger ? 4 : 1];
      t_.description = f[hledger ? 5 : 2];
      // Ledger's note is the posting's; hledger's transaction comment is its own column.
      t_.comment = hledger ? f[6] : std::string_view();
      t_.postings.clear();
    }
    // hledger's posting comment, when the CSV has the column (hledger 1.19 and later).
    const std::string_view comment = hledger ? (f.size() > 13 ? f[13] : std::string_view()) : f[7];
    const Posting& p = t_.postings.emplace_back(Posting{.line = rows.line(),
                                                        .account = std::string(f[hledger ? 7 : 3]),
                                                        .amount = std::string(f[hledger ? 8 : 5]),
                                                        .commodity = std::string(f[hledger ? 9 : 4]),
                                                        .comment = std::string(comment)});
    closed_ = !hledger && balance_.closes(p);
  }

  // The transaction read so far, when it touches the account: an entry for each other posting.
  void finishTransaction() {
    if (!std::exchange(open_, false) || problems_.stopped(Stage::Transactions)) return;
    bool touches = false;
    for (const Posting& p : t_.postings) touches = touches || isUnder(p.account, account_);
    if (!touches) return;
    seen_ = true;
    const std::optional<tool::CalendarDate> date = readLedgerDate(t_.date);
    if (!date) return problems_.bad(Stage::Transactions, t_.line, "date \"" + t_.date + "\" is not a date");
    ImportEntry base;
    base.line = t_.line;
    base.date = date;
    base.checkNumber = trimmedView(t_.code);
    base.payee = trimmedView(t_.description);
    base.accountName = account_;
    if (partsOf(base)) {
      for (const ImportEntry& entry : parts_) sink_.take(entry);
    }
  }

  // The entries of the postings to other accounts; false (a bad line said) when one does not read.
  bool partsOf(const ImportEntry& base) {
    parts_.clear();
    texts_.resize(t_.postings.size());  // before any entry refers to one of them
    for (std::size_t n = 0; n < t_.postings.size(); ++n) {
      const Posting& p = t_.postings[n];
      if (isUnder(p.account, account_)) continue;
      const std::string_view commodity = trimmedView(p.commodity);
      if (!commodity.empty() && commodity != "$") {
        problems_.bad(Stage::Transactions, p.line, "commodity \"" + std::string(commodity) + "\" is not dollars");
        return false;
      }
      const std::optional<Cents> cents = readCents(p.amount, false);
      if (!cents) {
        problems_.bad(Stage::Transactions, p.line, "amount \"" + p.amount + "\" is not an amount to the cent");
        return false;
      }
      ImportEntry& entry = parts_.emplace_back(base);
      // The transaction's comment, then the posting's own.
      Texts& texts = texts_[n];
      texts.comment.assign(t_.comment).append(1, '\n').append(p.comment);
      readComment(texts.comment, texts.group, texts.memo);
      entry.group = texts.group;
      entry.memo = texts.memo;
      entry.line = p.line;
      entry.cents = *cents;
      entry.category = categoryOf(trimmedView(p.account));
    }
    return true;
  }

  const LedgerCsvKind kind_;
  const std::string& account_;
  LineProblems& problems_;
  EntrySink& sink_;
  Transaction t_;
  bool open_ = false;    // t_ holds a transaction not yet handed on
  bool closed_ = false;  // ledger: its postings add up to zero
  bool seen_ = false;    // a transaction touched the account
  LedgerBalance balance_;
  std::string key_;
  // The group and memo of each posting's entry, from the comments.
  struct Texts {
    std::string comment, group, memo;
  };
  std::vector<Texts> texts_;
  std::vector<ImportEntry> parts_;
};

}  // namespace

void readLedgerCsvInput(CsvRows& rows, LedgerCsvKind kind, const std::string& account, LineProblems& problems,
                        EntrySink& sink) {
  LedgerReader(kind, account, problems, sink).read(rows);
}

}  // namespace lb::importing
