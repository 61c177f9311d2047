// lbimport's command line: the register to make, the input, its form and how its columns read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "import/inputs/csv_detection.h"
#include "import/inputs/csv_input.h"
#include "import/inputs/input_encoding.h"

namespace lb::importing {

// Found: the form told from the input's first bytes (lbexport's CSV by its header, an
// OFX file by its own header, else a bank's CSV).
enum class InputFormat { Found, ExportCsv, BankCsv, Qif, Hledger, Ledger, Ofx };

struct ImportOptions {
  InputFormat format = InputFormat::Found;
  std::optional<std::string> driveDir;  // none: LBDRIVES, or the current directory
  std::optional<std::string> newTree;   // a new drive tree to make and fill
  std::optional<char> supportDrive;     // none: the first line of A:DISKDRVE
  char registerDrive = 0;               // 0: the support drive
  std::string registerName;             // upper case, without ".LBD"
  std::string input = "-";              // "-": standard input
  std::optional<std::string> account;   // the bank account (chosen from a ledger, or named)
  bool skipBad = false;
  bool append = false;                   // add to the register B:NAME
  bool dryRun = false;                   // say what would be written, write nothing
  bool history = true;                   // an append: a payee's category in the register
  std::optional<std::string> rules;      // the rules file
  CsvLayout layout;                      // for the CSV forms
  CsvByHand byHand;                      // what of a bank's CSV layout the options set
  std::optional<TextEncoding> encoding;  // --encoding; none: UTF-8, checked
  std::string qifDateFormat;             // empty: month first
  bool help = false;
  bool version = false;
};

struct ParsedImportOptions {
  ImportOptions options;
  std::string error;  // empty: the options are good
};
ParsedImportOptions parseImportOptions(const std::vector<std::string>& args);

extern const char* const kImportUsage;

}  // namespace lb::importing
