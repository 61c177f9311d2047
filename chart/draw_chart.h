// The expense chart as lines: the sort marks, heading, rows, labels, legend, creation line.
#pragma once

#include <string>
#include <vector>

#include "shared/chart/chart_run.h"

namespace lb {

// One line of the chart in its two forms. A line that one side does not get is
// marked so; the file's lines are written with CR LF after them.
struct ChartLine {
  std::string screen;
  std::string file;
  bool onScreen = true;
  bool inFile = true;
};

// The whole chart of `run`, its labels taken from `labels` (the label of category k
// at k - 1; a missing one is blank). Pure: the same run gives the same lines.
// - The entries are ordered by magnitude, largest first, equal ones in reading
//   order; the first screen line holds "   *   " for every exchange of neighbours
//   that ordering takes, then a blank.
// - The scale's top follows the largest magnitude (10,000 to 1,000,000); each row's
//   level is printed through "######", then "|".
// - An entry is marked "#" in the row whose level is nearest its magnitude (half a
//   step below a level goes to the next row down); with one or two files a leader of
//   "-" runs left from the mark over every second column until a cell that is taken;
//   below the mark the column shows the entry's symbol, or "#" where another entry
//   is marked. An entry whose category has no column is ordered and passed like the
//   others but draws nothing. A chart without entries shows only empty rows.
// - The bottom row (level 5) has "." after the "|"; in the file every cell of it is
//   followed by a backspace and a ".". A chart whose entries are all 2.50 or less
//   (or that has none) has no bottom row.
// - Seven label rows, a space line, the legend after four blanks, the creation line
//   after ten blanks on the screen and eight in the file.
std::vector<ChartLine> drawChart(const ChartRun& run, const std::vector<std::string>& labels);

}  // namespace lb
