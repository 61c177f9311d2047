// One field of a comma-separated row, quoted as RFC 4180 asks.
#pragma once

#include <string>
#include <string_view>

namespace lb::exporting {

// Appends the value as it is, or between double quotes with each quote doubled when it
// holds a comma, a double quote, a carriage return or a line feed.
void appendCsvField(std::string& out, std::string_view value);

}  // namespace lb::exporting
