// The plain-text accounting journal: one transaction per check or deposit.
#include <set>

#include "export/account_names.h"
#include "export/export_format.h"
#include "export/export_text.h"
#include "shared/picture/number_text.h"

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

std::string expenseAccount(const ExportEntry& entry) {
  return (entry.kind == EntryKind::Deposit ? "Income:" : "Expenses:") + journalText(categoryAccountName(entry));
}

std::string bankAccount(const ExportEntry& entry) { return "Assets:" + journalText(bankAccountName(entry)); }

std::string dollars(long double amount) {
  std::string text = centsText(amount);
  return text[0] == '-' ? "$-" + text.substr(1) : "$" + text;
}

void writeHead(std::span<const ExportEntry* const> entries, std::string& out) {
  out += "; Checks post to Expenses and deposits to Income, each under its category's name,\n"
         "; against the bank account of its account code under Assets.\n"
         "commodity $\n"
         "    format $1,000.00\n"
         "tag group\n";
  std::set<std::string> accounts;
  for (const ExportEntry* entry : entries) {
    accounts.insert(bankAccount(*entry));
    accounts.insert(expenseAccount(*entry));
  }
  for (const std::string& account : accounts) out += "account " + account + "\n";
  out += "\n";
}

void writeEntry(const ExportEntry& entry, const ExportEntry*, std::string& out) {
  out += slashDate(*entry.date);
  out += " (" + plainNumberText(entry.check->number) + ")";
  if (const std::string payee = journalText(fieldText(entry.record.payeeName)); !payee.empty()) {
    out += " " + payee;
  }
  out += "\n";
  if (const std::string group = journalText(fieldText(entry.record.groupCode)); !group.empty()) {
    out += "    ; group: " + group + "\n";
  }
  if (const std::string note = journalText(entry.description); !note.empty()) {
    out += "    ; " + note + "\n";
  }
  out += "    " + expenseAccount(entry) + "  " + dollars(entry.record.amount) + "\n";
  out += "    " + bankAccount(entry) + "  " + dollars(bankAmount(entry)) + "\n\n";
}

}  // namespace

const ExportFormat kLedgerFormat{
    .name = "ledger",
    .checksOnly = true,
    .byAccount = false,
    .byDate = true,
    .writeHead = writeHead,
    .writeEntry = writeEntry,
};

}  // namespace lb::exporting
