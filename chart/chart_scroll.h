// The drawn chart held on the screen, scrolled by the keys that the chart menu does not use.
#pragma once

#include <string>
#include <vector>

#include "chart/draw_chart.h"
#include "shared/console/console.h"

namespace lb {

// The chart as the screen's rows show it, from the heading (the ordering marks
// before it are left out) to the empty row the cursor stands on after the creation
// line: each screen line of drawChart takes as many rows of 80 glyphs as it fills.
std::vector<std::string> chartScreenRows(const std::vector<ChartLine>& lines);

// Waits for the key that puts the chart away, the screen showing the last rows of
// `rows` as drawing left it. Up and Down scroll by one row, PgUp and PgDn by a screen
// less one row, Home shows the top (heading and period), End the bottom again; the
// view stops at either end. Any other key is returned, with the screen and its cursor
// put back as drawing left them, so that what follows goes on below the chart.
Key holdChart(Console& console, const std::vector<std::string>& rows);

}  // namespace lb
