// A report file as the printer prints it: its lines, and the printed pages they fill.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lb::report_view {

// The lines of a form the printer feeds: 11 inches at 6 lines an inch. The report
// programs send no form feed of their own, so the printer's page length alone cuts the
// report into pages.
inline constexpr std::size_t kPrinterPageLines = 66;

// One printed page: its lines (code page 437) without their line ends.
struct PrintedPage {
  std::vector<std::string> lines;
};

// The report's lines as the printer takes them: a line ends at a line feed (a carriage
// return before it is dropped), and a last line without one is a line too. A page
// holds `pageLines` lines; a form feed (code 12) ends the page where it stands, the
// rest of its line starting the next one (at the very end it starts none). An empty report is one empty page, as the
// printer would eject it.
std::vector<PrintedPage> printedPages(std::string_view report, std::size_t pageLines = kPrinterPageLines);

}  // namespace lb::report_view
