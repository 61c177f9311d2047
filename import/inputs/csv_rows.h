// Rows of comma-separated values read as they come, each field a byte range of its row, with the line each starts on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/inputs/byte_source.h"
#include "import/inputs/input_window.h"

namespace lb::importing {

struct CsvDialect {
  char separator = ',';
  // Inside quotes, a backslash escapes the next character (\" a quote, \n a line feed,
  // \\ a backslash), as one journal program writes its CSV; otherwise a quote is doubled.
  bool backslashEscapes = false;
};

inline constexpr std::size_t kMostFieldsInRow = 256;
inline constexpr std::size_t kLongestRow = 64 * 1024;

// Every row of the input in turn: fields separated by the separator, a field in double
// quotes may hold separators, quotes (doubled) and line breaks; rows end at LF, CR or
// CR LF; empty lines are skipped; a byte-order mark at the start is dropped. A row that
// is too long, has too many fields or ends inside quotes (a file cut short) is a
// ToolFailure naming `inputName` and the line, thrown once the rest of the input is read.
class CsvRows {
 public:
  CsvRows(ByteSource& input, const CsvDialect& dialect, const std::string& inputName);

  // The next row that is not blank; false after the last. The fields of the row before
  // are gone then.
  bool next();
  int line() const { return rowLine_; }  // the line the row starts on, from 1
  const std::vector<std::string_view>& fields() const { return fields_; }

 private:
  // A field as it is read: a range of the row's bytes, or a copy once a quote or an
  // escape makes its text differ from them.
  struct Field {
    const char* begin = nullptr;
    std::size_t size = 0;
    std::string* copy = nullptr;
    bool empty() const { return copy ? copy->empty() : size == 0; }
  };
  enum class Parse { Row, Blank, NeedMore };
  // Where a row's reading stands.
  struct Scan {
    const char* start;  // the row's first byte
    const char* p;      // the next byte
    const char* end;    // the end of the bytes read
    int line;
    bool quoted;
  };

  Parse parseRow(bool final);
  void quotedByte(Field& field, Scan& s);
  bool unquotedByte(Field& field, Scan& s);
  void append(Field& field, const char* from, char c);
  void endField(Field& field);
  [[noreturn]] void fail(int line, const std::string& what);

  InputWindow window_;
  const CsvDialect dialect_;
  const std::string& inputName_;
  const char* at_;  // the first byte of the next row
  bool ended_ = false;
  int line_ = 1;  // the line of the next row
  int rowLine_ = 0;
  std::vector<std::string_view> fields_;
  std::array<std::string, kMostFieldsInRow + 1> copies_;
  std::size_t copiesUsed_ = 0;
};

}  // namespace lb::importing
