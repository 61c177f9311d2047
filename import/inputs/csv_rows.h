// Rows of comma-separated values with the line each starts on, bounded in size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lb::importing {

struct CsvRow {
  int line = 0;  // the line the row starts on, from 1
  std::vector<std::string> fields;
};

struct CsvDialect {
  char separator = ',';
  // Inside quotes, a backslash escapes the next character (\" a quote, \n a line feed,
  // \\ a backslash), as one journal program writes its CSV; otherwise a quote is doubled.
  bool backslashEscapes = false;
};

inline constexpr std::size_t kMostFieldsInRow = 256;
inline constexpr std::size_t kLongestRow = 64 * 1024;

// Every row of `bytes`: fields separated by the separator, a field in double quotes may
// hold separators, quotes (doubled) and line breaks; rows end at LF or CR LF; empty lines
// are skipped; a byte-order mark at the start is dropped. A row that is too long, has too
// many fields or ends inside quotes (a file cut short) is a ToolFailure naming
// `inputName` and the line.
std::vector<CsvRow> readCsvRows(std::string_view bytes, const CsvDialect& dialect, const std::string& inputName);

}  // namespace lb::importing
