// A report's UTF-8 text made safe for a terminal or a document.
#pragma once

#include <string>
#include <string_view>

namespace lb::report_view {

// UTF-8 text with its control characters but line feed, carriage return, tab and form
// feed shown as the control pictures (U+2400 on; delete as U+2421), so that text from a
// file can go to a terminal or into a document that may not hold them.
std::string visibleControls(std::string_view utf8);

}  // namespace lb::report_view
