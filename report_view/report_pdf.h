// A report as a PDF file, one PDF page for each printed page, typeset by enscript and ps2pdf.
#pragma once

#include <string>
#include <string_view>

namespace lb::report_view {

// The enscript input of a report: its printed pages (printedPages) one after another,
// each line ended by a line feed, a form feed between pages; the bytes stay code page
// 437, which enscript reads as its "ibmpc" encoding, control bytes become blanks and the
// box and block characters (0xB0 to 0xDF), which Courier lacks, ASCII: "|" and "-" for
// the single lines, "|" and "=" for the double ones, "+" for corners and crossings, "#"
// for the shades and blocks.
std::string typesetterInput(std::string_view cp437);

// The font size (points) at which the report's widest line fits a letter page's width
// between half-inch margins: 10, or less for lines over 90 characters.
double pdfFontSize(std::string_view cp437);

// Writes the PDF of the report to `fd`: enscript (no header, 66 lines a page, Courier)
// piped into ps2pdf. A ToolFailure when either program is not installed or fails.
void writeReportPdf(std::string_view cp437, int fd);

}  // namespace lb::report_view
