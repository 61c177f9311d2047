// A report's bytes (code page 437) as UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace lb::report_view {

// Every byte decoded from code page 437: the bytes below 128 as they are (line ends,
// form feeds and all), the others as the characters of the PC character set (0x94 is
// "ö", 0xC4 "─", 0xFF the no-break space).
std::string reportUtf8(std::string_view cp437);

// UTF-8 text with its control characters but line feed, carriage return, tab and form
// feed shown as the control pictures (U+2400 on; delete as U+2421), so that text from a
// file can go to a terminal or into a document that may not hold them.
std::string visibleControls(std::string_view utf8);

}  // namespace lb::report_view
