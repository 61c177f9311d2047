// lbreport's command line: the report file, the form to write and where.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lb::report_view {

enum class ReportForm { Text, Html, Pdf };

struct ReportViewOptions {
  std::string report;                  // the report file's path
  ReportForm form = ReportForm::Text;  // --format text|html|pdf
  std::optional<std::string> output;   // -o, --output FILE; none or "-": standard output
  bool help = false;
  bool version = false;
};

// The options, or why they are refused in `error`: exactly one REPORT; --format takes
// text, html or pdf; the drive options of the other tools are not lbreport's.
struct ParsedReportViewOptions {
  ReportViewOptions options;
  std::string error;  // empty: the options are good
};
ParsedReportViewOptions parseReportViewOptions(const std::vector<std::string>& args);

extern const char* const kReportViewUsage;

}  // namespace lb::report_view
