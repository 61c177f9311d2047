// The chart written to the screen and into the chart file together, then held on the screen.
#include <optional>
#include <string>

#include "chart/chart_program.h"
#include "chart/chart_scroll.h"
#include "chart/chart_steps.h"
#include "chart/draw_chart.h"
#include "platform/error.h"
#include "shared/data/category_table.h"

namespace lb {
namespace {

std::vector<std::string> readChartLabels(ChartSession& s) {
  const ChartRun& run = s.run;
  std::optional<DosPath> path;  // none when the support drive is no drive letter (64)
  return atStep(
      chart_step::kReadLabels, [&] { return path ? fileSubject(*path) : ErrorSubject{}; },
      [&] {
        path = DosPath::parse(categoryFilePath(run));
        std::unique_ptr<LineInput> input = s.drives().openLineInput(*path);
        return readLabels(*input, run.categoryCount);
      });
}

// A screen line; one that fills the row to column 80 has moved the cursor to the
// next row already and takes no second line end.
void showLine(Console& console, const std::string& text) {
  console.print(text);
  if (text.empty() || console.column() != 1) console.endLine();
}

}  // namespace

void writeChart(ChartSession& s) {
  const std::vector<std::string> labels = readChartLabels(s);
  const std::vector<ChartLine> lines = drawChart(s.run, labels);
  TextOutput& file = *s.chartFile;
  const ErrorSubject chartFile = fileSubject(chartFilePath(s.run));
  for (const ChartLine& line : lines) {
    if (line.inFile) atStep(chart_step::kWriteChart, chartFile, [&] { file.writeLine(line.file); });
    if (line.onScreen) showLine(s.console(), line.screen);
  }
  std::unique_ptr<TextOutput> done = std::move(s.chartFile);
  atStep(chart_step::kCloseChart, chartFile, [&] { done->close(); });
  // The chart stays on the screen until a key; that key is the chart menu's first.
  s.heldKey = holdChart(s.console(), chartScreenRows(lines));
}

}  // namespace lb
