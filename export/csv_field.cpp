// RFC 4180 quoting of one comma-separated field.
#include "export/csv_field.h"

namespace lb::exporting {

void appendCsvField(std::string& out, std::string_view value) {
  bool quoted = false;
  for (char c : value) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
  if (!quoted) {
    out += value;
    return;
  }
  out += '"';
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace lb::exporting
