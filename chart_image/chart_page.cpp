// Writing the chart's HTML page: its head, the SVG and the tables of the totals files.
#include "chart_image/chart_page.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "chart_image/markup_text.h"
#include "chart_image/money_text.h"
#include "shared/picture/cents.h"
#include "shared/tool/cents_text.h"

namespace lb::chart_image {
namespace {

// A category line read as a number: "14", or "2.5" for one that has no column.
std::string categoryText(long double number) {
  // The range is tested before the cast, since converting a value that long long cannot hold is
  // undefined. NaN fails the comparisons and goes to the general format. 14.0 equals its whole
  // part and gives "14" without a point.
  if (number >= -1e15L && number <= 1e15L && number == static_cast<long double>(static_cast<long long>(number))) {
    return std::to_string(static_cast<long long>(number));
  }
  char text[64];
  // Six significant digits at most, so 1234.567 reads "1234.57"; the buffer is ample for that
  // form.
  std::snprintf(text, sizeof text, "%Lg", number);
  return text;
}

std::string style() {
  // The colours are spliced in from the constants that barColour gives the first file, so the
  // amounts in the tables match its bars.
  return std::string(
             "body { margin: 0; font-family: 'DejaVu Sans', Verdana, sans-serif; color: #222222; }\n"
             "svg { display: block; }\n"
             "div.picture { overflow-x: auto; }\n"
             "main { margin: 0 24px 24px 24px; }\n"
             "table { border-collapse: collapse; margin: 0 0 24px; }\n"
             "caption { text-align: left; font-weight: bold; padding: 4px 0; }\n"
             "th, td { border: 1px solid #bbbbbb; padding: 2px 10px; }\n"
             "th { background: #eeeeee; }\n"
             "td.number, td.amount, th.amount { text-align: right; font-variant-numeric: tabular-nums; }\n"
             "tbody tr:nth-child(even) td { background: #f0f0f0; }\n"
             "tfoot th, tfoot td { font-weight: bold; border-top: 2px solid #888888; }\n"
             "tr.check td.amount { color: ") +
         kCheckColour + "; }\ntr.deposit td.amount { color: " + kDepositColour + "; }\n";
}

// The cents a table row shows of an amount's magnitude, kept as a count so that the
// total row is the sum of the rows above it.
long double shownCents(long double amount) {
  // Two rows shown as 33 cents count 66 whatever fractions they carried, so the total cannot
  // differ from the rows by a cent. An amount that has no cent count goes in as its magnitude
  // times 100, to stay in the same unit.
  const std::optional<Cents> cents = centsShown(std::fabs(amount));
  return cents ? static_cast<long double>(cents->count) : std::fabs(amount) * 100;
}

void fileTable(const ChartInputs& inputs, const TotalsFileEntries& file, std::string& out) {
  // The number is the file's place in inputs.files, worked out from its address, so `file` must be
  // an element of that vector and not a copy. It counts from 1 like the data-file of the bars.
  out += "<table data-file=\"" + std::to_string(&file - inputs.files.data() + 1) + "\">\n<caption>" +
         fileKeyText(file) + "</caption>\n";
  out +=
      "<thead><tr><th>Category</th><th>Name</th><th class=\"amount\">Checks</th><th "
      "class=\"amount\">Deposits</th></tr></thead>\n<tbody>\n";
  long double checks = 0;
  long double deposits = 0;
  for (std::size_t i = file.firstEntry; i < file.firstEntry + file.count; ++i) {
    const ChartEntry& entry = inputs.run.entries[i];
    // Column 0 means the number has no column in the chart. Its name must not be looked up then,
    // because the lookup indexes the names by the number less 1; the row is still listed, with an
    // empty name.
    const int column = chartColumn(inputs.run, entry.categoryNumber);
    const std::string name =
        column == 0 ? std::string() : categoryNameText(inputs, static_cast<int>(entry.categoryNumber));
    // The symbol picks both the running total and the table column; whatever is not a deposit
    // counts as a check.
    const bool deposit = entry.symbol == kDepositSymbol;
    (deposit ? deposits : checks) += shownCents(entry.amount);
    const std::string amount = moneyText(std::fabs(entry.amount));
    // The column the entry does not belong to gets an empty cell, so that each row keeps its four
    // cells.
    out += std::string("<tr class=\"") + (deposit ? "deposit" : "check") + "\"><td class=\"number\">" +
           categoryText(entry.categoryNumber) + "</td><td>" + name + "</td><td class=\"amount\">" +
           (deposit ? "" : amount) + "</td><td class=\"amount\">" + (deposit ? amount : "") + "</td></tr>\n";
  }
  // One cell across the four columns stands in for the rows of a file without entries; the total
  // row still follows.
  if (file.count == 0) out += "<tr><td colspan=\"4\">no categories</td></tr>\n";
  // The sums are in cents, so they are divided by 100 before moneyText writes them.
  out += "</tbody>\n<tfoot><tr class=\"total\"><th colspan=\"2\">Total</th><td class=\"amount\">" +
         moneyText(checks / 100) + "</td><td class=\"amount\">" + moneyText(deposits / 100) +
         "</td></tr></tfoot>\n</table>\n";
}

}  // namespace

std::string chartPage(const ChartInputs& inputs, BarScale scale) {
  const ChartRun& run = inputs.run;
  // The heading is escaped here, while chartPeriod returns text that is escaped already; escaping
  // it again would show the escapes to the reader.
  std::string out =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
      "<meta charset=\"utf-8\"/>\n<title>" +
      markupText(run.heading) + " " + chartPeriod(run) + "</title>\n<style>\n" + style() +
      "</style>\n</head>\n<body>\n";
  // The SVG can stand inside the page as it is, since chartSvg starts with the <svg> element and
  // no XML declaration.
  out += "<div class=\"picture\">\n" + chartSvg(inputs, scale) + "</div>\n";
  out += "<main>\n";
  // Bound by reference: fileTable subtracts addresses to number the file, which a copied loop
  // variable would break.
  for (const TotalsFileEntries& file : inputs.files) fileTable(inputs, file, out);
  out += "</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace lb::chart_image
