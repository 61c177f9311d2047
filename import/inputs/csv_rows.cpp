// Comma-separated rows read by the quoting rules of the two dialects.
#include "import/inputs/csv_rows.h"

#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

class RowReader {
 public:
  RowReader(std::string_view bytes, const CsvDialect& dialect, const std::string& inputName)
      : bytes_(bytes), dialect_(dialect), inputName_(inputName) {}

  std::vector<CsvRow> rows() {
    if (bytes_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    std::vector<CsvRow> rows;
    while (at_ < bytes_.size()) {
      CsvRow row = nextRow();
      const bool blank = row.fields.size() == 1 && row.fields[0].empty();
      if (!blank) rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  [[noreturn]] void fail(int line, const std::string& what) const { throw tool::lineFailure(inputName_, line, what); }

  CsvRow nextRow() {
    CsvRow row{.line = line_, .fields = {}};
    const std::size_t start = at_;
    std::string field;
    bool quoted = false;
    while (true) {
      if (at_ - start > kLongestRow) fail(row.line, "a row longer than " + std::to_string(kLongestRow / 1024) + " KiB");
      if (at_ >= bytes_.size()) {
        if (quoted) fail(row.line, "the file ends inside a quoted field (is it cut short?)");
        row.fields.push_back(std::move(field));
        return row;
      }
      const char c = bytes_[at_++];
      if (quoted) {
        if (c == '\n') ++line_;
        if (c == '"') {
          if (!dialect_.backslashEscapes && at_ < bytes_.size() && bytes_[at_] == '"') {
            field += '"';
            ++at_;
          } else {
            quoted = false;
          }
        } else if (c == '\\' && dialect_.backslashEscapes && at_ < bytes_.size()) {
          const char next = bytes_[at_++];
          field += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
          field += c;
        }
      } else if (c == '"' && field.empty()) {
        quoted = true;
      } else if (c == dialect_.separator) {
        row.fields.push_back(std::move(field));
        field.clear();
        if (row.fields.size() >= kMostFieldsInRow)
          fail(row.line, "more than " + std::to_string(kMostFieldsInRow) + " fields in a row");
      } else if (c == '\n' || c == '\r') {
        if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        ++line_;
        row.fields.push_back(std::move(field));
        return row;
      } else {
        field += c;
      }
    }
  }

  std::string_view bytes_;
  const CsvDialect& dialect_;
  const std::string& inputName_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

std::vector<CsvRow> readCsvRows(std::string_view bytes, const CsvDialect& dialect, const std::string& inputName) {
  return RowReader(bytes, dialect, inputName).rows();
}

}  // namespace lb::importing
