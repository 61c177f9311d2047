// A bank's CSV read without options: its separator, header row, columns, date form and decimal mark found from its
// first rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/inputs/csv_input.h"

namespace lb::importing {

// What the command line set by hand, which nothing found replaces (the columns given by
// hand are those whose ColumnRef is `given`).
struct CsvByHand {
  bool separator = false, header = false, dateFormat = false, decimalMark = false;
};

struct FoundCsv {
  CsvLayout layout;
  std::vector<std::string> block;  // what was chosen, a line each, to show before the import
};

// The layout of the bank's CSV whose first bytes are `head` (`whole`: all of it),
// `given` holding what the options set. A file whose columns cannot be told (no date or
// amount column, no payee column, dates that read in two forms) is a ToolFailure naming
// the line and the option that settles it.
FoundCsv findBankCsv(std::string_view head, bool whole, const CsvLayout& given, const CsvByHand& byHand,
                     const std::string& inputName);

// The date forms tried, and the first of them under which `text` reads ("" for none).
const std::vector<std::string>& knownDateFormats();
std::string dateFormatReading(std::string_view text);

// True when the row's fields are those of lbexport's CSV header.
bool isExportCsvHeader(std::string_view firstLine);

}  // namespace lb::importing
