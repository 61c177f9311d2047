// The plain-text accounting journal: one transaction per check or deposit.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "export/account_names.h"
#include "export/export_format.h"
#include "export/single_line.h"
#include "shared/number/number_text.h"
#include "shared/tool/cents_text.h"
#include "shared/tool/cp437_text.h"

namespace lb::exporting {
namespace {

// Text with the characters replaced that a journal line would read as structure: a
// colon splits an account name, a semicolon starts a comment, and brackets in a comment
// hold dates.
std::string journalText(std::string_view text) {
  std::string out = singleLine(text);
  for (char& c : out) {
    if (c == ':') c = '-';
    if (c == ';') c = ',';
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  return out;
}

// "$12.50", "$-12.50": the sign after the dollar sign, as both journal readers take it.
void appendDollars(std::string& out, long double amount) {
  out += '$';
  tool::appendCents(out, amount);
}

class LedgerWriter : public EntryWriter {
 public:
  void writeHead(std::span<const ExportEntry* const> entries, std::string& out) override {
    out +=
        "; Checks post to Expenses and deposits to Income, each under its category's name,\n"
        "; against the bank account of its account code under Assets.\n"
        "commodity $\n"
        "    format $1,000.00\n"
        "tag group\n";
    // Each name once, in byte order: the names come from the caches, whose strings stay
    // where they are, so they are told apart by where they lie.
    std::vector<const std::string*> accounts;
    std::unordered_set<const std::string*> seen;
    for (const ExportEntry* entry : entries) {
      for (const std::string* account : {&bankAccount(*entry), &categoryAccount(*entry)}) {
        if (seen.insert(account).second) accounts.push_back(account);
      }
    }
    std::sort(accounts.begin(), accounts.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    for (const std::string* account : accounts) out += "account " + *account + "\n";
    out += "\n";
  }

  void writeEntry(const ExportEntry& entry, const ExportEntry*, std::string& out) override {
    out += tool::slashDate(*entry.date);
    out += " (";
    out += plainNumberText(entry.check->number);
    out += ')';
    if (const std::string payee = journalText(tool::fieldText(entry.record.payeeName)); !payee.empty()) {
      out += ' ';
      out += payee;
    }
    out += '\n';
    if (const std::string group = journalText(tool::fieldText(entry.record.groupCode)); !group.empty()) {
      out += "    ; group: ";
      out += group;
      out += '\n';
    }
    if (const std::string note = journalText(entry.description()); !note.empty()) {
      out += "    ; ";
      out += note;
      out += '\n';
    }
    posting(out, categoryAccount(entry), entry.record.amount);
    posting(out, bankAccount(entry), bankAmount(entry));
    out += '\n';
  }

 private:
  static void posting(std::string& out, const std::string& account, long double amount) {
    out += "    ";
    out += account;
    out += "  ";
    appendDollars(out, amount);
    out += '\n';
  }

  // Expenses:<name> for a check, Income:<name> for a deposit.
  const std::string& categoryAccount(const ExportEntry& entry) {
    const bool deposit = entry.kind == EntryKind::Deposit;
    return categories_.get(entry.record.categoryCode * 2 + (deposit ? 1 : 0), [&] {
      return (deposit ? "Income:" : "Expenses:") + journalText(categoryAccountName(entry));
    });
  }

  const std::string& bankAccount(const ExportEntry& entry) {
    return banks_.get(entry.check->account, [&] { return "Assets:" + journalText(bankAccountName(entry)); });
  }

  NameCache categories_;
  NameCache banks_;
};

}  // namespace

const ExportFormat kLedgerFormat{
    .name = "ledger",
    .checksOnly = true,
    .byAccount = false,
    .byDate = true,
    .makeWriter = []() -> std::unique_ptr<EntryWriter> { return std::make_unique<LedgerWriter>(); },
};

}  // namespace lb::exporting
