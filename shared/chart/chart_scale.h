// The expense chart's stepped scale: the order of the entries, the rows and the row of each entry.
#pragma once

#include <cstddef>
#include <vector>

#include "shared/chart/chart_run.h"

namespace lb {

// One row of the chart: its level, and the step of the segment it belongs to.
struct ScaleRow {
  long level = 0;
  long step = 0;
};

// Where the entries stand on the scale.
struct ChartScale {
  // The entries' indices in `run.entries`, by magnitude, largest first; equal
  // magnitudes keep their reading order.
  std::vector<std::size_t> order;
  // The neighbour exchanges that moving each entry forward one place at a time takes.
  std::size_t exchanges = 0;
  // The rows from the top level down to 5. The top follows the largest magnitude:
  // 10,000 (47 rows), 20,000 (52), 100,000 (60), 200,000 (65) or 1,000,000 (70).
  std::vector<ScaleRow> rows;
  // For each index of `order`, the row it is placed in: the first row whose level less
  // half its step lies below the entry's magnitude (so 4,500 goes to 4,000 and 4,501
  // to 5,000 with the top 10,000); kNoRow for a magnitude of 2.50 or less.
  std::vector<std::size_t> rowOf;

  static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

  // True when some entry is placed in `row` or a row above it.
  bool placedBy(std::size_t row) const;
};

// The scale of the run's entries; a run without entries has the rows of the top
// 10,000 and nothing placed.
ChartScale placeOnScale(const ChartRun& run);

}  // namespace lb
