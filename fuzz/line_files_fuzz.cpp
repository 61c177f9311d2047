// Fuzz target: line files (DISKDRVE, category files, NEWSORT, totals files) and what is
// read from them: the lines held to the plain splitting rule, the category table, the
// chart's categories and totals, and the chart drawn from them.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "fuzz/fuzz_check.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "shared/chart/totals_slots.h"
#include "shared/data/category_table.h"
#include "shared/data/category_totals_file.h"
#include "shared/number/number_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int symbols = in.ConsumeIntegral<std::uint8_t>();
  const std::string bytes = in.ConsumeRemainingBytesAsString();

  // Reading line by line gives the lines of the splitting rule, then input past end.
  const std::vector<std::string> lines = lb::splitDosLines(bytes);
  {
    auto input = lb::lineInputFromBytes(bytes);
    for (const std::string& line : lines) {
      FUZZ_CHECK(!input->atEnd());
      FUZZ_CHECK(input->readLine() == line);
    }
    FUZZ_CHECK(input->atEnd());
    bool pastEnd = false;
    try {
      input->readLine();
    } catch (const lb::LbError& e) {
      pastEnd = e.errorNumber() == lb::ErrorNumber::InputPastEnd;
    }
    FUZZ_CHECK(pastEnd);
  }

  // A sorted list: each line names a record (rounded) or is refused.
  for (const std::string& line : lines) {
    const long double number = std::round(lb::leadingNumber(line));
    (void)number;
  }

  // The report programs' category table: 71 entries or input past end.
  try {
    lb::CategoryTable table;
    auto input = lb::lineInputFromBytes(bytes);
    table.load(*input, (symbols & 1) ? lb::CategoryTable::Field::Name : lb::CategoryTable::Field::Label);
    FUZZ_CHECK(lines.size() >= 213);
    for (int code = -1; code <= 80; ++code) {
      const std::string& text = table.text(code);
      if (code >= 1 && code <= 71) {
        FUZZ_CHECK(text == lines[static_cast<std::size_t>(3 * (code - 1) + ((symbols & 1) ? 1 : 0))]);
      } else {
        FUZZ_CHECK(text.empty());
      }
    }
  } catch (const lb::LbError& e) {
    FUZZ_CHECK(e.errorNumber() == lb::ErrorNumber::InputPastEnd && lines.size() < 213);
  }

  // The chart: its categories from the file as a category file, its entries from the
  // file as a totals file, then the whole chart drawn.
  lb::ChartRun run;
  std::vector<std::string> labels;
  try {
    auto input = lb::lineInputFromBytes(bytes);
    const int count = lb::countCategories(*input);
    FUZZ_CHECK(count >= 0 && count <= 71);
    if (count >= 1) {
      lb::setCategoryCount(run, count);
      auto again = lb::lineInputFromBytes(bytes);
      labels = lb::readLabels(*again, count);
      FUZZ_CHECK(static_cast<int>(labels.size()) == count);
    }
  } catch (const lb::LbError& e) {
    FUZZ_CHECK(e.errorNumber() == lb::ErrorNumber::InputPastEnd);
  }
  if (run.categoryCount == 0) lb::setCategoryCount(run, 1 + symbols % 71);
  std::size_t item = 0;
  std::size_t firstEntry = 0;
  try {
    lb::collectTotals(
        run,
        [&]() -> std::optional<std::string> {
          if (item >= lines.size()) return std::nullopt;
          return lines[item++];
        },
        firstEntry);
    FUZZ_CHECK(run.entries.size() <= lb::kChartSlots);
  } catch (const lb::LbError& e) {
    FUZZ_CHECK(e.errorNumber() == lb::ErrorNumber::InputPastEnd);
    FUZZ_CHECK(run.entries.empty());
  }
  lb::assignSymbols(run, firstEntry, '#', '=');
  // The first line marks each exchange of the ordering with "   *   " (then a blank); every other chart
  // line holds its fixed texts and at most the longest line read (a label, a date).
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const std::vector<lb::ChartLine> chart = lb::drawChart(run, labels);
  FUZZ_CHECK(!chart.empty());
  const std::string& marks = chart[0].screen;
  FUZZ_CHECK(marks.size() % 7 == 1 && marks.back() == ' ');
  for (std::size_t i = 0; i + 1 < marks.size(); i += 7) FUZZ_CHECK(marks.compare(i, 7, "   *   ") == 0);
  for (std::size_t i = 1; i < chart.size(); ++i) {
    FUZZ_CHECK(chart[i].screen.size() <= 400 + 2 * longest && chart[i].file.size() <= 800 + 2 * longest);
  }
  for (const std::string& line : lines) {
    FUZZ_CHECK(lb::isCategoryTotalsEndMarker(line) == (lb::categoryTotalsNumber(line) == 72));
  }
  return 0;
}
