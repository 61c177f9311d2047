// lbchart: LBGRAPH's expense chart as an SVG picture and an HTML page.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "chart_image/chart_image_options.h"
#include "chart_image/chart_inputs.h"
#include "chart_image/chart_page.h"
#include "chart_image/chart_svg.h"
#include "platform/drives.h"
#include "shared/console/program_info.h"
#include "shared/tool/command_line.h"
#include "shared/tool/tool_main.h"
#include "shared/tool/tool_output.h"

using namespace lb;
using namespace lb::chart_image;
using lb::tool::ToolOutput;

namespace {

// Draws the chart in the forms the options ask for, as an SVG file, a page or both. Control runs
// from the parsed command line to the drives and then to the inputs, which are read once and
// shared by both drawings. An output can be opened only after that reading, because its guard is
// given the list of files read.
ToolOutput openOutput(HostDrives& drives, const ChartInputs& inputs, const std::string& path) {
  if (path == "-") return ToolOutput::toStandardOutput();
  return ToolOutput::toFile(path, tool::OutputGuard(drives, "lbchart").reads(drives, inputs.filesRead));
}

int drawCharts(const ChartImageOptions& options, HostDrives& drives) {
  ChartInputs inputs = readChartInputs(drives, options.source);
  // These three texts come from the command line and must be set before any drawing, which takes
  // them from the run in the inputs.
  inputs.run.heading = options.heading;
  inputs.run.creationLine = options.creationLine;
  inputs.run.legend = options.legend;
  // Both outputs are made before either is renamed into place.
  std::vector<ToolOutput> outputs;
  if (options.svg) {
    outputs.push_back(openOutput(drives, inputs, *options.svg));
    outputs.back().write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + chartSvg(inputs, options.scale));
  }
  if (options.html) {
    outputs.push_back(openOutput(drives, inputs, *options.html));
    outputs.back().write(chartPage(inputs, options.scale));
  }
  // A failure while drawing the page leaves this loop unreached, so a finished SVG is not
  // committed on its own.
  for (ToolOutput& output : outputs) output.commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedChartOptions parsed = parseChartImageOptions(std::vector<std::string>(argv + 1, argv + argc));
  // An answer here is the exit code, and the run ends before the drives are set up.
  if (const std::optional<int> answered =
          answerToolCommandLine("lbchart", parsed.error, parsed.options.help, parsed.options.version, kChartImageUsage,
                                std::cout, std::cerr)) {
    return *answered;
  }
  HostDrives drives(tool::toolTreeRoot(parsed.options.driveDir));
  return tool::runToolWork("lbchart", drives, [&] { return drawCharts(parsed.options, drives); });
}
