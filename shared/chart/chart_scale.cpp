// The stepped scale: segments from the largest magnitude down to 5, and each entry's row.
#include "shared/chart/chart_scale.h"

#include <cmath>
#include <utility>

namespace lb {
namespace {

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

std::vector<ScaleRow> scaleRows(long double largest) {
  std::vector<ScaleRow> rows;
  Segment segment = topSegment(largest);
  long level = segment.level;
  for (;;) {
    rows.push_back(ScaleRow{.level = level, .step = segment.step});
    level -= segment.step;
    if (level > segment.floor) continue;
    if (!nextSegment(segment.floor, segment)) return rows;
    level = segment.level;
  }
}

long double magnitude(const ChartEntry& entry) { return std::fabs(entry.amount); }

// Moves each entry forward past every smaller one, one exchange at a time.
std::vector<std::size_t> orderByMagnitude(const std::vector<ChartEntry>& entries, std::size_t& exchanges) {
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  exchanges = 0;
  for (std::size_t i = 1; i < order.size(); ++i) {
    for (std::size_t j = i; j > 0 && magnitude(entries[order[j - 1]]) < magnitude(entries[order[j]]); --j) {
      std::swap(order[j - 1], order[j]);
      ++exchanges;
    }
  }
  return order;
}

}  // namespace

bool ChartScale::placedBy(std::size_t row) const {
  return !rowOf.empty() && rowOf.front() != kNoRow && rowOf.front() <= row;
}

ChartScale placeOnScale(const ChartRun& run) {
  ChartScale scale;
  scale.order = orderByMagnitude(run.entries, scale.exchanges);
  const long double largest = scale.order.empty() ? 0 : magnitude(run.entries[scale.order.front()]);
  scale.rows = scaleRows(largest);
  scale.rowOf.assign(scale.order.size(), ChartScale::kNoRow);
  // Magnitudes fall along the order and thresholds down the rows: one pass places all.
  std::size_t next = 0;
  for (std::size_t r = 0; r < scale.rows.size() && next < scale.order.size(); ++r) {
    const long double threshold = scale.rows[r].level - scale.rows[r].step / 2.0L;
    while (next < scale.order.size() && magnitude(run.entries[scale.order[next]]) > threshold) {
      scale.rowOf[next++] = r;
    }
  }
  return scale;
}

}  // namespace lb
