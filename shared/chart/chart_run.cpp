// The chart's layout from its category count, and the column of each category.
#include "shared/chart/chart_run.h"

#include <cmath>
#include <string>

#include "platform/error.h"

namespace lb {

void setCategoryCount(ChartRun& run, int count) {
  // The upper limit of 71 keeps category numbers clear of 72, which marks the end of a totals
  // file.
  if (count < 1 || count > 71) {
    throw LbError(ErrorNumber::IllegalFunctionCall,
                  "a category file of " + std::to_string(count) + " categories has no chart layout");
  }
  run.categoryCount = count;
  // With 10 categories the spacing is 7 and the width 64; from 37 categories on the spacing is 1.
  // The width never exceeds 71.
  run.columnSpacing = 72 / count;
  run.chartWidth = (count - 1) * run.columnSpacing + 1;
}

std::string categoryFilePath(const ChartRun& run) {
  const std::string file = run.categoryFileName + ".CDE";
  return run.supportDrive.empty() ? file : run.supportDrive + ":" + file;
}

int chartColumn(const ChartRun& run, long double categoryNumber) {
  if (!(categoryNumber >= 1 && categoryNumber <= run.categoryCount)) return 0;  // NaN too
  // The range test above has to come first: it makes the cast below safe. With 10 categories,
  // number 4 gives column 22, while 4.5 gives 0.
  if (std::floor(categoryNumber) != categoryNumber) return 0;
  return (static_cast<int>(categoryNumber) - 1) * run.columnSpacing + 1;
}

}  // namespace lb
