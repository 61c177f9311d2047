// RFC 4180 quoting of one comma-separated field.
#include "export/csv_field.h"

#include <algorithm>
#include <array>

namespace lb::exporting {
namespace {

// The bytes that make a field quoted, looked up rather than compared one by one: every
// field of every row is scanned.
constexpr std::array<bool, 256> kQuoteBytes = [] {
  std::array<bool, 256> bytes{};
  for (unsigned char c : {',', '"', '\r', '\n'}) bytes[c] = true;
  return bytes;
}();

}  // namespace

void appendCsvField(std::string& out, std::string_view value) {
  const bool quoted =
      std::any_of(value.begin(), value.end(), [](char c) { return kQuoteBytes[static_cast<unsigned char>(c)]; });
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
