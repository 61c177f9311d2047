// A report file as an HTML page: the report as it stands, page by page, and its totals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lb::report_view {

// A page that needs nothing beside it, well formed as XML too: the report's name as its
// title, a table of the three closing totals as the report prints them (when it has
// them: a report broken off by an error has none), then each printed page as
// preformatted monospace text (<pre class="page">), its lines as the report holds them in
// UTF-8, box characters and all; control characters shown as control pictures.
std::string reportPage(std::string_view title, std::string_view cp437);

// One of the closing totals: its words and the amount as printed ("(**$74,968.15)").
struct ClosingTotal {
  std::string words;
  std::string amount;
};

// The report's last checks total, deposits total and net total, in that order, each
// found by its words ("TOTAL OF ALL CHECKS =", ...); empty when the report lacks one.
std::vector<ClosingTotal> closingTotals(std::string_view cp437);

}  // namespace lb::report_view
