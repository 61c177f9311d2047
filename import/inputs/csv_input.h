// A CSV file as a bank or lbexport writes it: which column holds which field, and how to read them.
#pragma once

#include <string>

#include "import/inputs/csv_rows.h"
#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"

namespace lb::importing {

// A column named by its header ("Posting Date"; alternatives joined by "|", matched
// without regard to case) or by its position from 1 ("3"). Empty: the field is not read.
struct ColumnRef {
  std::string spec;
  bool given = false;  // named by the user: a column that is not there is refused
};

struct CsvLayout {
  CsvDialect dialect;
  bool header = true;
  ColumnRef date, payee, amount, debit, credit, checkNumber, category, categoryCode, group, memo;
  ColumnRef accountName, accountCode, accountDigit, status, storedDate;
  ColumnRef balance;            // the account's balance after each row
  std::size_t leadingRows = 0;  // rows before the header (a bank's preamble), passed over
  bool exportCsv = false;       // lbexport's own CSV, whose columns are all its own
  std::string dateFormat = "%Y-%m-%d";
  bool decimalComma = false;
  bool withdrawalNegative = true;  // a withdrawal (a check) has a negative amount
  bool trimFields = true;          // blanks around a field dropped (lbexport's keeps them: they are the register's)
  bool headerAlone = false;        // a header without rows is an empty register (lbexport's)
};

// The columns of lbexport's own CSV: the stored date, amounts as the register holds them
// (a check positive), the category code and name, the account digit, code and name.
CsvLayout exportCsvLayout();
// A bank's CSV with the usual header names: Date, Description or Payee, Amount,
// Debit and Credit, Check or Number, Category, Memo; the options name others.
CsvLayout bankCsvLayout();

// Hands each transaction of the rows to `sink` as it is read; a row the layout cannot
// read is a bad line. Records that lbexport marks rejected (not checks) are left out and
// counted in the notes. Without an account column every transaction is in `accountName`.
// With a balance column, the notes give the balance before the first transaction.
InputNotes readCsvInput(CsvRows& rows, const CsvLayout& layout, const std::string& accountName, LineProblems& problems,
                        EntrySink& sink);

}  // namespace lb::importing
