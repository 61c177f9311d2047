// Writing a report as an HTML page with its closing totals.
#include "report_view/report_html.h"

#include <array>

#include "report_view/report_pages.h"
#include "report_view/report_text.h"
#include "shared/tool/cp437_text.h"

namespace lb::report_view {
namespace {

// UTF-8 text as markup: the markup characters escaped, every control character but tab a
// control picture (a carriage return inside a line too, which an XML reader would take
// for a line end).
std::string markup(std::string_view utf8) {
  std::string out;
  // Works byte by byte: in UTF-8 the bytes of a multi-byte character are all 0x80 or above, so
  // none matches a case below and such characters pass through whole.
  for (const char c : visibleControls(utf8)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // With the double quote escaped the result also fits a double-quoted attribute; a single
      // quote passes unchanged, so it does not fit a single-quoted one.
      case '"': out += "&quot;"; break;
      case '\r': out += "\xE2\x90\x8D"; break;  // U+240D
      // A line feed never comes out as a line break, so a caller adds its own after the call, as
      // reportPage does.
      case '\n': out += "\xE2\x90\x8A"; break;  // U+240A
      case '\f': out += "\xE2\x90\x8C"; break;  // U+240C
      default: out += c;
    }
  }
  return out;
}

std::string decoded(std::string_view cp437) { return tool::utf8FromCp437(cp437, tool::Cp437Source::WholeText); }

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone gives an empty string, which closingTotals takes for a missing amount.
  // Past this check the search from the end must find a character too: "   12.50 " has first 3 and
  // last 7, so 5 characters are kept.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Goes into the page without markup(), so it must stay free of "<" and "&".
constexpr const char* kStyle =
    "body { margin: 24px; font-family: 'DejaVu Sans', Verdana, sans-serif; color: #222222; }\n"
    "table.totals { border-collapse: collapse; margin: 0 0 16px; }\n"
    "table.totals th, table.totals td { border: 1px solid #bbbbbb; padding: 2px 10px; }\n"
    "table.totals th { text-align: left; font-weight: normal; }\n"
    "table.totals td { text-align: right; font-family: 'DejaVu Sans Mono', monospace; }\n"
    "pre.page { font-family: 'DejaVu Sans Mono', 'Courier New', monospace; font-size: 13px; line-height: 1.2;\n"
    "  margin: 0 0 16px; padding: 8px 0; border-bottom: 1px dashed #999999; page-break-after: always; }\n"
    "@media print { body { margin: 0; } pre.page { border: none; font-size: 10pt; } }\n";

}  // namespace

// All three totals in the order of kShown, or an empty vector when one is missing or has no
// amount.
std::vector<ClosingTotal> closingTotals(std::string_view cp437) {
  // The net line's words hold the checks line's, so each line counts for the longest.
  static constexpr std::array<const char*, 3> kWords = {
      "TOTAL OF ALL CHECKS =", "TOTAL OF ALL DEPOSITS =", "TOTAL OF ALL CHECKS LESS ALL DEPOSITS ="};
  std::array<std::string, 3> found;
  for (const PrintedPage& page : printedPages(cp437)) {
    for (const std::string& line : page.lines) {
      for (int w = 2; w >= 0; --w) {
        const std::size_t at = line.find(kWords[static_cast<std::size_t>(w)]);
        if (at == std::string::npos) continue;
        // A later line with the same words replaces the earlier amount. For "TOTAL OF ALL CHECKS =
        // 150.00" the words take 21 characters, and the remaining " 150.00" is trimmed to
        // "150.00".
        found[static_cast<std::size_t>(w)] =
            trimmed(std::string_view(line).substr(at + std::string_view(kWords[static_cast<std::size_t>(w)]).size()));
        break;
      }
    }
  }
  std::vector<ClosingTotal> totals;
  static constexpr std::array<const char*, 3> kShown = {"Total of all checks", "Total of all deposits",
                                                        "Checks less deposits"};
  for (std::size_t w = 0; w < 3; ++w) {
    if (found[w].empty()) return {};
    // The amount is UTF-8 but not yet escaped; that is left to whoever writes it into markup.
    totals.push_back(ClosingTotal{.words = kShown[w], .amount = decoded(found[w])});
  }
  return totals;
}

// The title is taken as UTF-8 already, while the report's bytes are decoded here line by line.
std::string reportPage(std::string_view title, std::string_view cp437) {
  const std::vector<PrintedPage> pages = printedPages(cp437);
  std::string out =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
      "<meta charset=\"utf-8\"/>\n<title>" +
      markup(title) + "</title>\n<style>\n" + kStyle + "</style>\n</head>\n<body>\n";
  out += "<h1>" + markup(title) + "</h1>\n";
  const std::vector<ClosingTotal> totals = closingTotals(cp437);
  if (totals.empty()) {
    out += "<p class=\"no-totals\">The report has no closing totals: it was broken off.</p>\n";
  } else {
    out += "<table class=\"totals\">\n<tbody>\n";
    for (const ClosingTotal& total : totals) {
      // The words are constants without markup characters; the amount comes from the report and
      // must be escaped.
      out += "<tr><th>" + total.words + "</th><td>" + markup(total.amount) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    out += "<pre class=\"page\" data-page=\"" + std::to_string(p + 1) + "\">";
    // Decoding comes first because markup() expects UTF-8.
    for (const std::string& line : pages[p].lines) out += markup(decoded(line)) + "\n";
    out += "</pre>\n";
  }
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace lb::report_view
