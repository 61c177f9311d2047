// Drawing the chart in characters: the sort marks, rows, marks, leaders, bars, labels.
#include "chart/draw_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shared/chart/chart_scale.h"
#include "shared/picture/format_picture.h"

namespace lb {
namespace {

constexpr int kLabelRows = 7;

class ChartGrid {
 public:
  ChartGrid(const ChartRun& run, const std::vector<std::string>& labels)
      : run_(run),
        width_(static_cast<std::size_t>(std::max(run.chartWidth, 0))),
        rowCells_(width_, ' '),
        barSymbols_(width_, ' '),
        labelCells_(kLabelRows, std::string(width_, ' ')) {
    placeLabels(labels);
  }

  void place(const ChartEntry& entry) {
    const int x = chartColumn(run_, entry.categoryNumber);
    if (x < 1 || static_cast<std::size_t>(x) > width_) return;  // no column for it
    const std::size_t at = static_cast<std::size_t>(x - 1);
    rowCells_[at] = '#';
    if (run_.filesRead == 1 || run_.filesRead == 2) {
      // Every second cell to the left, from the next one, up to a cell that is taken.
      for (std::ptrdiff_t c = static_cast<std::ptrdiff_t>(at) - 1; c >= 0; c -= 2) {
        char& leader = rowCells_[static_cast<std::size_t>(c)];
        if (leader != ' ') break;
        leader = '-';
      }
    }
    barSymbols_[at] = entry.symbol;
  }

  char cell(std::size_t x) const {
    if (barSymbols_[x] == ' ') return rowCells_[x];
    return rowCells_[x] == '#' ? '#' : barSymbols_[x];
  }

  void endRow() { std::fill(rowCells_.begin(), rowCells_.end(), ' '); }

  std::size_t width() const { return width_; }
  const std::string& labelRow(int r) const { return labelCells_[static_cast<std::size_t>(r)]; }

 private:
  // Category k's first, second and last characters, in the upper position (cells 1
  // to 3) for odd k and under four "!" (cells 5 to 7) for even k.
  void placeLabels(const std::vector<std::string>& labels) {
    for (int k = 1; k <= run_.categoryCount; ++k) {
      const int x = chartColumn(run_, k);
      if (x < 1 || static_cast<std::size_t>(x) > width_) continue;
      const std::size_t at = static_cast<std::size_t>(x - 1);
      const std::size_t index = static_cast<std::size_t>(k - 1);
      const std::string label = index < labels.size() ? labels[index] : std::string();
      const char letters[3] = {label.size() >= 1 ? label[0] : ' ', label.size() >= 2 ? label[1] : ' ',
                               label.empty() ? ' ' : label.back()};
      const bool upper = k % 2 == 1;
      if (!upper) {
        for (int r = 0; r < 4; ++r) labelCells_[static_cast<std::size_t>(r)][at] = '!';
      }
      const int first = upper ? 0 : 4;
      for (int i = 0; i < 3; ++i) {
        const int row = first + i;
        labelCells_[static_cast<std::size_t>(row)][at] = letters[i];
      }
    }
  }

  const ChartRun& run_;
  std::size_t width_;
  std::string rowCells_;
  std::string barSymbols_;
  std::vector<std::string> labelCells_;
};

void addLine(std::vector<ChartLine>& lines, const std::string& text) {
  lines.push_back(ChartLine{.screen = text, .file = text});
}

// Heading and period line, indented by half the room the heading leaves, rounded.
void addHeading(std::vector<ChartLine>& lines, const ChartRun& run) {
  const long room = 80 - static_cast<long>(run.heading.size());
  const long indent = std::max(0L, static_cast<long>(std::lround(static_cast<double>(room) / 2.0)));
  const std::string blanks(static_cast<std::size_t>(indent), ' ');
  addLine(lines, blanks + run.heading);
  addLine(lines, blanks + "FOR " + run.periodStart + " TO " + run.periodEnd);
  lines.push_back(ChartLine{.screen = "", .file = "", .onScreen = true, .inFile = false});
}

// The rows from the top level down: empty ones (the level, "|" and a blank) until the
// first entry is placed, then the grid's cells; a placed chart ends with the dotted
// bottom row at level 5.
void addRows(std::vector<ChartLine>& lines, const ChartRun& run, const ChartScale& scale, ChartGrid& grid) {
  std::size_t next = 0;
  for (std::size_t r = 0; r < scale.rows.size(); ++r) {
    const long level = scale.rows[r].level;
    std::string row;
    formatPicture(row, "######", static_cast<long double>(level));
    row += "|";
    if (!scale.placedBy(r)) {
      addLine(lines, row + " ");
      continue;
    }
    for (; next < scale.order.size() && scale.rowOf[next] == r; ++next) {
      grid.place(run.entries[scale.order[next]]);
    }
    if (level == 5) {
      ChartLine bottom{.screen = row + ".", .file = row + "."};
      for (std::size_t x = 0; x < grid.width(); ++x) {
        bottom.screen += grid.cell(x);
        bottom.file += grid.cell(x);
        bottom.file += "\b.";
      }
      bottom.screen += ' ';
      bottom.file += ' ';
      lines.push_back(std::move(bottom));
      return;
    }
    row += ' ';
    for (std::size_t x = 0; x < grid.width(); ++x) row += grid.cell(x);
    row += ' ';
    addLine(lines, row);
    grid.endRow();
  }
}

}  // namespace

std::vector<ChartLine> drawChart(const ChartRun& run, const std::vector<std::string>& labels) {
  std::vector<ChartLine> lines;
  ChartGrid grid(run, labels);

  const ChartScale scale = placeOnScale(run);
  std::string marks;
  marks.reserve(scale.exchanges * 7 + 1);
  for (std::size_t i = 0; i < scale.exchanges; ++i) marks += "   *   ";
  marks += ' ';
  lines.push_back(ChartLine{.screen = std::move(marks), .file = "", .onScreen = true, .inFile = false});

  addHeading(lines, run);
  addRows(lines, run, scale, grid);
  for (int r = 0; r < kLabelRows; ++r) addLine(lines, std::string(8, ' ') + grid.labelRow(r) + " ");
  addLine(lines, " ");
  addLine(lines, "    " + run.legend);
  lines.push_back(
      ChartLine{.screen = std::string(10, ' ') + run.creationLine, .file = std::string(8, ' ') + run.creationLine});
  return lines;
}

}  // namespace lb
