// Writing the chart's HTML page: its head, the SVG and the tables of the totals files.
#include "chart_image/chart_page.h"

#include <cstdio>

#include "chart_image/chart_svg.h"
#include "chart_image/markup_text.h"
#include "shared/tool/cents_text.h"

namespace lb::chart_image {
namespace {

// A category line read as a number: "14", or "2.5" for one that has no column.
std::string categoryText(long double number) {
  if (number >= -1e15L && number <= 1e15L && number == static_cast<long double>(static_cast<long long>(number))) {
    return std::to_string(static_cast<long long>(number));
  }
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", number);
  return text;
}

std::string style() {
  return std::string(
             "body { margin: 0; font-family: 'DejaVu Sans', Verdana, sans-serif; color: #222222; }\n"
             "svg { display: block; }\n"
             "main { margin: 0 24px 24px 72px; }\n"
             "table { border-collapse: collapse; margin: 0 0 24px; }\n"
             "caption { text-align: left; font-weight: bold; padding: 4px 0; }\n"
             "th, td { border: 1px solid #bbbbbb; padding: 2px 10px; }\n"
             "th { background: #eeeeee; }\n"
             "td.number, td.amount { text-align: right; font-variant-numeric: tabular-nums; }\n"
             "tr.check td.amount { color: ") +
         kCheckColour + "; }\ntr.deposit td.amount { color: " + kDepositColour + "; }\n";
}

void fileTable(const ChartInputs& inputs, const TotalsFileEntries& file, std::string& out) {
  out += "<table>\n<caption>" + markupText(file.path.text()) + "</caption>\n";
  out += "<thead><tr><th>Category</th><th>Name</th><th>Amount</th></tr></thead>\n<tbody>\n";
  for (std::size_t i = file.firstEntry; i < file.firstEntry + file.count; ++i) {
    const ChartEntry& entry = inputs.run.entries[i];
    const int column = chartColumn(inputs.run, entry.categoryNumber);
    const std::string name =
        column == 0 ? std::string() : fileMarkupText(inputs.names[static_cast<std::size_t>(entry.categoryNumber) - 1]);
    out += std::string("<tr class=\"") + (entry.symbol == kDepositSymbol ? "deposit" : "check") +
           "\"><td class=\"number\">" + categoryText(entry.categoryNumber) + "</td><td>" + name +
           "</td><td class=\"amount\">" + tool::centsText(entry.amount) + "</td></tr>\n";
  }
  if (file.count == 0) out += "<tr><td colspan=\"3\">no categories</td></tr>\n";
  out += "</tbody>\n</table>\n";
}

}  // namespace

std::string chartPage(const ChartInputs& inputs) {
  const ChartRun& run = inputs.run;
  std::string out =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
      "<meta charset=\"utf-8\"/>\n<title>" +
      markupText(run.heading) + " " + chartPeriod(run) + "</title>\n<style>\n" + style() +
      "</style>\n</head>\n<body>\n";
  out += chartSvg(inputs);
  out += "<main>\n";
  for (const TotalsFileEntries& file : inputs.files) fileTable(inputs, file, out);
  out += "</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace lb::chart_image
