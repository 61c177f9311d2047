// Another ledger's postings as CSV (hledger print -O csv, ledger csv): one bank account's transactions.
#pragma once

#include <string>

#include "import/inputs/csv_rows.h"
#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"

namespace lb::importing {

enum class LedgerCsvKind {
  Hledger,  // a header row; txnidx, date, code, description, comment, account, amount, commodity,
            // ..., posting-comment
  Ledger,   // no header; date, code, payee, account, commodity, amount, status, note
};

// Every transaction with a posting to `account` (that account or one below it, without
// regard to case) becomes one record for each of its other postings: the posting's
// amount (money to an expense is a check, money from income a deposit), its account as
// the category (without a leading Expenses: or Income:), the transaction's description
// as the payee, its code as the check number, a "group:" tag as the group, and the rest
// of its comment and the posting's as the memo. A commodity other than "$" (or none) is
// a bad line. A transaction's entries go to `sink` together once its last row is read.
void readLedgerCsvInput(CsvRows& rows, LedgerCsvKind kind, const std::string& account, LineProblems& problems,
                        EntrySink& sink);

}  // namespace lb::importing
