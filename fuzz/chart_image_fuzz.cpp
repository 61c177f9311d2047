// Fuzz target: lbchart's text escaping and its SVG and HTML of any category and totals bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "chart_image/chart_inputs.h"
#include "chart_image/chart_page.h"
#include "chart_image/chart_svg.h"
#include "chart_image/markup_text.h"
#include "fuzz/fuzz_check.h"
#include "platform/error.h"
#include "shared/chart/totals_slots.h"
#include "shared/data/category_table.h"

namespace {

// True when `text` is UTF-8 that a document may hold: valid sequences, no control
// character but the line feed.
bool documentText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    if (length == 1 && lead < 0x20 && lead != '\n') return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// markupText's output holds no markup character but the "&" that starts an entity.
void checkEscaped(const std::string& text) {
  FUZZ_CHECK(documentText(text));
  for (std::size_t i = 0; i < text.size(); ++i) {
    FUZZ_CHECK(text[i] != '<' && text[i] != '>' && text[i] != '"' && text[i] != '\'');
    if (text[i] == '&') {
      const std::string_view rest = std::string_view(text).substr(i);
      FUZZ_CHECK(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
                 rest.starts_with("&quot;") || rest.starts_with("&#39;"));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string heading = input.ConsumeRandomLengthString(64);
  const std::string categories = input.ConsumeRandomLengthString(4096);
  const std::string totals = input.ConsumeRandomLengthString(size);
  checkEscaped(lb::chart_image::markupText(heading));
  checkEscaped(lb::chart_image::fileMarkupText(categories));

  // The chart as lbchart collects it, from the bytes as the two files.
  lb::chart_image::ChartInputs chart;
  lb::ChartRun& run = chart.run;
  try {
    lb::setCategoryCount(run, lb::countCategories(*lb::lineInputFromBytes(categories)));
    chart.labels =
        lb::readEntryLines(*lb::lineInputFromBytes(categories), run.categoryCount, lb::CategoryTable::Field::Label);
    chart.names =
        lb::readEntryLines(*lb::lineInputFromBytes(categories), run.categoryCount, lb::CategoryTable::Field::Name);
    const std::unique_ptr<lb::LineInput> lines = lb::lineInputFromBytes(totals);
    std::size_t first = 0;
    lb::collectTotals(
        run,
        [&]() -> std::optional<std::string> {
          return lines->atEnd() ? std::nullopt : std::optional(lines->readLine());
        },
        first);
    lb::assignSymbols(run, first, lb::chart_image::kCheckSymbol, lb::chart_image::kDepositSymbol);
    chart.files.push_back({.path = lb::DosPath{'B', "FUZZ.CTD"}, .firstEntry = first, .count = run.entries.size()});
  } catch (const lb::LbError&) {
    return 0;  // a file the chart refuses
  }
  run.heading = heading;
  FUZZ_CHECK(documentText(lb::chart_image::chartSvg(chart)));
  FUZZ_CHECK(documentText(lb::chart_image::chartPage(chart)));
  return 0;
}
