// The state of one chart: the category file's layout, the entries read, the texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace lb {

// The slots the entries of all totals files lie in; a file's end marker takes one
// too, which the next file's first entry takes again, so a chart holds 144 entries.
inline constexpr std::size_t kChartSlots = 145;

// One category of one totals file.
struct ChartEntry {
  long double categoryNumber = 0;  // selects the chart column
  long double amount = 0;          // the category's subtotal
  char symbol = ' ';               // the check symbol when amount > 0, else the deposit symbol
};

struct ChartRun {
  std::string supportDrive;  // first line of DISKDRVE; empty when it could not be read
  std::string categoryFileName;
  int categoryCount = 0;
  int columnSpacing = 0;
  int chartWidth = 0;
  std::string totalsFileName;
  char totalsDrive = 'A';
  std::vector<ChartEntry> entries;
  int filesRead = 0;
  std::string periodStart;
  std::string periodEnd;
  char chartDrive = 'A';
  std::string heading = " ";
  std::string creationLine = " ";
  std::string legend;
};

// categoryCount with the spacing and width that follow from it: the spacing is the
// integer part of 72 / count, the width (count - 1) * spacing + 1. A count outside
// 1 to 71 is refused with illegal function call (5), so that nothing divides by zero.
void setCategoryCount(ChartRun& run, int count);

// The category file: on the support drive, or on the default drive when DISKDRVE
// could not be read.
std::string categoryFilePath(const ChartRun& run);

// The chart column (1 to chartWidth) of a category number, or 0 when the number is
// not a whole number from 1 to categoryCount: such an entry has no column.
int chartColumn(const ChartRun& run, long double categoryNumber);

}  // namespace lb
