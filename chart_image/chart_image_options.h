// lbchart's command line: the category file, the totals files, the texts and the outputs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart_image/chart_inputs.h"
#include "chart_image/chart_svg.h"

namespace lb::chart_image {

struct ChartImageOptions {
  ChartSource source;
  std::optional<std::string> driveDir;  // none: LBDRIVES, or the current directory
  std::string heading = " ";            // as LBGRAPH keeps an empty heading
  std::string creationLine = " ";
  std::string legend;
  std::optional<std::string> svg;     // "-": standard output
  std::optional<std::string> html;    // "-": standard output
  BarScale scale = BarScale::Linear;  // --scale linear|steps
  bool help = false;
  bool version = false;
};

// The options, or the reason they are refused in `error`.
// - CATEGORY is "[D:]NAME" (".CDE" allowed after it), 1 to 7 characters without a
//   period; without a drive it is on the support drive.
// - Each TOTALS is "[D:]NAME" (".CTD" allowed), 1 to 8 characters; without a drive,
//   the program disk A. At least one.
// - Names are folded as LBGRAPH folds its answers (a to z upper-cased, a run of
//   blanks one blank). The heading and the creation line hold up to 40 characters and
//   the legend up to 75, as LBGRAPH's answers do.
// - Without --svg and --html the SVG goes to standard output; the two may not name the
//   same file, and only one may be "-".
struct ParsedChartOptions {
  ChartImageOptions options;
  std::string error;  // empty: the options are good
};
ParsedChartOptions parseChartImageOptions(const std::vector<std::string>& args);

extern const char* const kChartImageUsage;

}  // namespace lb::chart_image
