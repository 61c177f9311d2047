// Drawing the chart: ordering the entries, the stepped scale, rows, bars, labels.
#include "chart/draw_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shared/picture/format_picture.h"

namespace lb {
namespace {

constexpr int kLabelRows = 7;
// What an exhausted entry list compares as: no row's threshold lies below it.
constexpr long double kNoEntry = -100;

// One segment of the scale: the level of its first row, the floor where it ends and
// the step between its rows.
struct Segment {
  long level;
  long floor;
  long step;
};

// The top of the scale for the largest magnitude.
Segment topSegment(long double largest) {
  if (largest <= 10000) return {.level = 10000, .floor = 2000, .step = 1000};
  if (largest <= 20000) return {.level = 20000, .floor = 10000, .step = 2000};
  if (largest <= 100000) return {.level = 100000, .floor = 20000, .step = 10000};
  if (largest <= 200000) return {.level = 200000, .floor = 100000, .step = 20000};
  return {.level = 1000000, .floor = 200000, .step = 100000};
}

// The segment that starts where one ends; false when the rows are over.
bool nextSegment(long reachedFloor, Segment& segment) {
  static constexpr Segment kAfter[] = {
      {.level = 200000, .floor = 100000, .step = 50000},
      {.level = 100000, .floor = 20000, .step = 10000},
      {.level = 20000, .floor = 10000, .step = 2000},
      {.level = 10000, .floor = 2000, .step = 1000},
      {.level = 2000, .floor = 1000, .step = 100},
      {.level = 1000, .floor = 100, .step = 50},
      {.level = 100, .floor = 1, .step = 10},
  };
  for (const Segment& s : kAfter) {
    if (s.level == reachedFloor) {
      segment = s;
      return true;
    }
  }
  if (reachedFloor == 1) {
    segment = {.level = 5, .floor = 3, .step = 5};
    return true;
  }
  return false;
}

// The entries by magnitude, largest first, stable; counts the neighbour exchanges
// that moving each entry forward one place at a time takes.
std::vector<ChartEntry> orderByMagnitude(std::vector<ChartEntry> entries, std::size_t& exchanges) {
  exchanges = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    for (std::size_t j = i; j > 0 && std::fabs(entries[j - 1].amount) < std::fabs(entries[j].amount);
         --j) {
      std::swap(entries[j - 1], entries[j]);
      ++exchanges;
    }
  }
  return entries;
}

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
      for (int i = 0; i < 3; ++i) labelCells_[static_cast<std::size_t>(first + i)][at] = letters[i];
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
  const long indent = std::max(0L, static_cast<long>(std::lround(room / 2.0)));
  const std::string blanks(static_cast<std::size_t>(indent), ' ');
  addLine(lines, blanks + run.heading);
  addLine(lines, blanks + "FOR " + run.periodStart + " TO " + run.periodEnd);
  lines.push_back(ChartLine{.screen = "", .file = "", .onScreen = true, .inFile = false});
}

void addRows(std::vector<ChartLine>& lines, const std::vector<ChartEntry>& ordered, ChartGrid& grid) {
  Segment segment = topSegment(ordered.empty() ? 0 : std::fabs(ordered.front().amount));
  std::size_t next = 0;
  long double v = ordered.empty() ? kNoEntry : std::fabs(ordered.front().amount);
  bool placedAny = false;
  long level = segment.level;
  for (;;) {
    std::string row;
    formatPicture(row, "######", static_cast<long double>(level));
    row += "|";
    const long double threshold = level - segment.step / 2.0L;
    if (!placedAny && !(threshold < v)) {
      addLine(lines, row + " ");
    } else {
      while (v > threshold) {
        grid.place(ordered[next]);
        placedAny = true;
        ++next;
        v = next < ordered.size() ? std::fabs(ordered[next].amount) : kNoEntry;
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
    level -= segment.step;
    if (level > segment.floor) continue;
    if (!nextSegment(segment.floor, segment)) return;
    level = segment.level;
  }
}

}  // namespace

std::vector<ChartLine> drawChart(const ChartRun& run, const std::vector<std::string>& labels) {
  std::vector<ChartLine> lines;
  ChartGrid grid(run, labels);

  std::size_t exchanges = 0;
  const std::vector<ChartEntry> ordered = orderByMagnitude(run.entries, exchanges);
  std::string marks;
  marks.reserve(exchanges * 7 + 1);
  for (std::size_t i = 0; i < exchanges; ++i) marks += "   *   ";
  marks += ' ';
  lines.push_back(ChartLine{.screen = std::move(marks), .file = "", .onScreen = true, .inFile = false});

  addHeading(lines, run);
  addRows(lines, ordered, grid);
  for (int r = 0; r < kLabelRows; ++r) addLine(lines, std::string(8, ' ') + grid.labelRow(r) + " ");
  addLine(lines, " ");
  addLine(lines, "    " + run.legend);
  lines.push_back(ChartLine{.screen = std::string(10, ' ') + run.creationLine,
                            .file = std::string(8, ' ') + run.creationLine});
  return lines;
}

}  // namespace lb
