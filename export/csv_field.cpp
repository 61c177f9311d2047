// RFC 4180 quoting of one comma-separated field.
#include "export/csv_field.h"

namespace lb::exporting {

void appendCsvField(std::string& out, std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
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
