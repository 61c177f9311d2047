// Cutting a report into the lines and pages the printer makes of it.
#include "report_view/report_pages.h"

namespace lb::report_view {

std::vector<PrintedPage> printedPages(std::string_view report, std::size_t pageLines) {
  std::vector<PrintedPage> pages(1);
  std::string line;
  bool open = false;  // a line has begun and not ended
  const auto endLine = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (pages.back().lines.size() == pageLines) pages.emplace_back();
    pages.back().lines.push_back(std::move(line));
    line.clear();
    open = false;
  };
  for (const char c : report) {
    if (c == '\n') {
      endLine();
    } else if (c == '\f') {
      if (open) endLine();
      pages.emplace_back();
    } else {
      line += c;
      open = true;
    }
  }
  if (open) endLine();
  // A form feed at the very end ejects the last page; it starts none.
  if (pages.size() > 1 && pages.back().lines.empty()) pages.pop_back();
  return pages;
}

}  // namespace lb::report_view
