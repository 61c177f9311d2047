// An interchange (QIF) file: its bank, credit card and cash sections as transactions.
#pragma once

#include <string>

#include "import/inputs/byte_source.h"
#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"

namespace lb::importing {

struct QifOptions {
  std::string accountName;  // the account of sections that no !Account block names
  std::string dateFormat;   // empty: month first, as interchange files write dates
  bool decimalComma = false;
};

// Sections !Type:Bank, !Type:CCard and !Type:Cash; in each transaction D (date), T or U
// (the amount as the bank sees it: a withdrawal negative), N (check number), P (payee),
// L (category; "[Account]" is a transfer), M (memo), and split lines S, E and $, which
// make one transaction for each split. Other sections (investments, lists) are skipped
// and said in the notes. A transaction before any !Type line is a ToolFailure. Each
// transaction goes to `sink` at its "^".
InputNotes readQifInput(ByteSource& input, const QifOptions& options, LineProblems& problems, EntrySink& sink);

}  // namespace lb::importing
