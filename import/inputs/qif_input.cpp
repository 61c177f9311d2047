// Interchange file sections read line by line into transactions.
#include "import/inputs/qif_input.h"

#include <optional>
#include <vector>

#include "import/inputs/amount_text.h"
#include "import/inputs/date_text.h"
#include "import/inputs/field_text.h"
#include "import/inputs/input_lines.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Turns an interchange file into import entries. QifReader treats each line by the current
// section, which lines starting with "!" change; in a transaction section the fields gather in
// pending_ until "^" calls finish(). That checks date and amount, then hands the sink one entry,
// or one per split through takeSplits(). An account block names the account of the entries after
// it. Problems go to LineProblems, while split transactions and skipped sections come back as
// notes.
enum class Section { None, Transactions, Account, Skipped };

// "Food:Groceries/Class" is the category Food:Groceries; "[Savings]" a transfer.
std::string categoryName(std::string_view text) {
  std::string name = trimmed(text);
  // The size is tested first because front() and back() need a character. A transfer returns
  // before the slash is looked for, so "[A/B]" gives "Transfer A/B".
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
    return "Transfer " + trimmed(name.substr(1, name.size() - 2));
  if (const std::size_t slash = name.find('/'); slash != std::string::npos) name = trimmed(name.substr(0, slash));
  return name;
}

struct Split {
  std::string category;
  std::string memo;
  std::string amount;
  bool hasAmount = false;
};

// The flags tell a missing D or T line from one with an empty value, as each has its own message.
struct Pending {
  int line = 0;  // 0: no transaction begun
  std::string date, amount, number, payee, category, memo;
  bool hasDate = false, hasAmount = false;
  std::vector<Split> splits;
};

class QifReader {
 public:
  QifReader(const QifOptions& options, LineProblems& problems, EntrySink& sink)
      : options_(options), problems_(problems), sink_(sink) {}

  InputNotes read(ByteSource& input) {
    InputLines lines(input, problems_.inputName());
    std::string_view line;
    while (lines.next(line)) {
      // Once the import has failed, lines are still drawn but no longer parsed, so that a read
      // error or an overlong line further on is still raised.
      if (!problems_.stopped(Stage::Transactions)) readLine(lines.number(), line);
    }
    if (pending_.line != 0 && !problems_.stopped(Stage::Transactions)) {
      bad(pending_.line, "the file ends inside a transaction without its \"^\" (is it cut short?)");
    }
    InputNotes notes;
    if (splitTransactions_ > 0) {
      notes.push_back(std::to_string(splitTransactions_) + " split " +
                      (splitTransactions_ == 1 ? "transaction" : "transactions") +
                      " imported as one record per split (" + lineList(splitLines_) + ")");
    }
    if (!skippedTypes_.empty()) notes.push_back("sections skipped, not a bank, card or cash account: " + skippedTypes_);
    return notes;
  }

 private:
  static std::string lineList(const std::vector<int>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < 5; ++i) text += (i ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > 5) text += ", ...";
    return text;
  }

  void readLine(int number, std::string_view line) {
    // Blank lines stop here, so the code below may take front() and substr(1) of the line.
    if (trimmed(line).empty()) return;
    if (line.front() == '!') {
      header(number, trimmed(line));
      return;
    }
    switch (section_) {
      case Section::None:
        // This goes to fail() and not bad(), so --skip-bad does not pass over it.
        return problems_.fail(Stage::Transactions,
                              tool::lineFailure(problems_.inputName(), number,
                                                "a transaction before any !Type line (is this an interchange file?)"));
      case Section::Skipped: return;
      case Section::Account: accountLine(line); return;
      case Section::Transactions: transactionLine(number, line); return;
    }
  }

  void header(int number, const std::string& line) {
    if (pending_.line != 0) {
      bad(pending_.line, "the transaction has no \"^\" before the next section");
      // Without this reset the next section's first fields would be added to the unfinished
      // transaction.
      pending_ = {};
    }
    const std::string word = lower(line);
    if (word == "!account") {
      section_ = Section::Account;
      // Cleared so that a block without an N line does not take the name of the block before.
      accountBlockName_.clear();
    } else if (word.starts_with("!type:")) {
      // Six is the length of "!type:", so "!Type:Oth A" gives "oth a".
      const std::string type = lower(trimmed(line.substr(6)));
      if (type == "bank" || type == "ccard" || type == "cash" || type == "oth a" || type == "oth l") {
        section_ = Section::Transactions;
      } else {
        section_ = Section::Skipped;
        if (!skippedTypes_.empty()) skippedTypes_ += ", ";
        skippedTypes_ += line.substr(6) + " (line " + std::to_string(number) + ")";
      }
    } else if (word.starts_with("!option") || word.starts_with("!clear")) {
      // The section stays as it was, and the lines that follow are read as before.
      return;
    } else {
      bad(number, "\"" + line + "\" is not a section line of an interchange file");
    }
  }

  void accountLine(std::string_view line) {
    if (line.front() == 'N') accountBlockName_ = trimmed(line.substr(1));
    // The name counts only from the block's "^"; a block without a name leaves the account
    // unchanged.
    if (line.front() == '^' && !accountBlockName_.empty()) account_ = accountBlockName_;
  }

  void transactionLine(int number, std::string_view line) {
    const char code = line.front();
    const std::string value = trimmed(line.substr(1));
    // The transaction is known by its first line's number, which later messages and the entry use.
    // A lone "^" begins nothing.
    if (pending_.line == 0 && code != '^') pending_.line = number;
    switch (code) {
      case 'D':
        pending_.date = value;
        pending_.hasDate = true;
        break;
      case 'T':
      // T and U fill the same field, so the later one wins.
      case 'U':
        pending_.amount = value;
        pending_.hasAmount = true;
        break;
      case 'N': pending_.number = value; break;
      case 'P': pending_.payee = value; break;
      case 'L': pending_.category = categoryName(value); break;
      case 'M': pending_.memo = value; break;
      case 'S':
        pending_.splits.push_back({.category = categoryName(value), .memo = {}, .amount = {}, .hasAmount = false});
        break;
      case 'E':
        // E and $ lines belong to the last S line; before any S they are ignored.
        if (!pending_.splits.empty()) pending_.splits.back().memo = value;
        break;
      case '$':
        if (!pending_.splits.empty()) {
          pending_.splits.back().amount = value;
          pending_.splits.back().hasAmount = true;
        }
        break;
      case '^': finish(); break;
      default: break;  // C (cleared), A (address) and others hold nothing a register keeps
    }
  }

  std::optional<Cents> withdrawal(const std::string& amount) const {
    const std::optional<Cents> cents = readCents(amount, options_.decimalComma);
    if (!cents) return std::nullopt;
    // The file counts money out as negative, the register as positive: -1234 cents read here
    // become 1234.
    return Cents{-cents->count};
  }

  void bad(int line, const std::string& what) { problems_.bad(Stage::Transactions, line, what); }

  void finish() {
    const Pending t = std::move(pending_);
    // Emptied before any check can return, so a rejected transaction leaves nothing to the next.
    pending_ = {};
    if (t.line == 0) return;
    if (!t.hasDate) return bad(t.line, "the transaction has no date (D line)");
    // A date format given in the options replaces the interchange forms altogether.
    const std::optional<tool::CalendarDate> date = options_.dateFormat.empty()
                                                       ? readInterchangeDate(t.date, kInputFirstYear)
                                                       : readDate(t.date, options_.dateFormat, kInputFirstYear);
    if (!date) return bad(t.line, "date \"" + t.date + "\" is not a date");
    if (!t.hasAmount) return bad(t.line, "the transaction has no amount (T line)");
    const std::optional<Cents> cents = withdrawal(t.amount);
    if (!cents) return bad(t.line, "amount \"" + t.amount + "\" is not an amount to the cent");
    ImportEntry entry;
    entry.line = t.line;
    entry.date = date;
    entry.checkNumber = t.number;
    entry.payee = t.payee;
    entry.category = t.category;
    entry.memo = t.memo;
    entry.accountName = account_;
    entry.cents = *cents;
    if (t.splits.empty()) return sink_.take(entry);
    takeSplits(t, entry);
  }

  // One entry for each split, when every split's amount reads and they add up to the whole.
  void takeSplits(const Pending& t, const ImportEntry& whole) {
    // The pieces wait in parts_ until all are checked, so a bad split leaves out the whole
    // transaction and not just a part of it.
    parts_.clear();
    Cents sum;
    for (const Split& split : t.splits) {
      // A split without a $ line is refused like one whose amount does not read.
      const std::optional<Cents> part = split.hasAmount ? withdrawal(split.amount) : std::nullopt;
      if (!part) return bad(t.line, "split amount \"" + split.amount + "\" is not an amount to the cent");
      ImportEntry& piece = parts_.emplace_back(whole);
      piece.cents = *part;
      // The split's category replaces the whole's even when empty, while an empty split memo keeps
      // the transaction's.
      piece.category = split.category;
      if (!split.memo.empty()) piece.memo = split.memo;
      sum.count += part->count;
    }
    // Both sides have had their sign turned: T-50.00 with splits of -30.00 and -20.00 compares
    // 3000 + 2000 with 5000.
    if (sum != whole.cents) return bad(t.line, "the splits do not add up to the amount \"" + t.amount + "\"");
    ++splitTransactions_;
    splitLines_.push_back(t.line);
    for (const ImportEntry& piece : parts_) sink_.take(piece);
  }

  const QifOptions& options_;
  LineProblems& problems_;
  EntrySink& sink_;
  std::vector<ImportEntry> parts_;
  Section section_ = Section::None;
  // Starts as the account named in the options, until an account block in the file replaces it. It
  // reads options_, which must therefore stay declared before it.
  std::string account_ = options_.accountName;
  std::string accountBlockName_;
  std::string skippedTypes_;
  Pending pending_;
  int splitTransactions_ = 0;
  std::vector<int> splitLines_;
};

}  // namespace

InputNotes readQifInput(ByteSource& input, const QifOptions& options, LineProblems& problems, EntrySink& sink) {
  return QifReader(options, problems, sink).read(input);
}

}  // namespace lb::importing
