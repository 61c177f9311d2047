// lbchart: LBGRAPH's expense chart as an SVG picture and an HTML page.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "chart_image/chart_image_options.h"
#include "chart_image/chart_inputs.h"
#include "chart_image/chart_page.h"
#include "chart_image/chart_svg.h"
#include "export/export_output.h"
#include "export/failure_text.h"
#include "platform/error.h"
#include "shared/console/program_info.h"

using namespace lb;
using namespace lb::chart_image;
using lb::exporting::ExportOutput;

namespace {

ExportOutput openOutput(HostDrives& drives, const ChartInputs& inputs, const std::string& path) {
  if (path == "-") return ExportOutput::toStandardOutput();
  exporting::refuseInputAsOutput(drives, inputs.filesRead, path, "lbchart");
  return ExportOutput::toFile(path);
}

int drawCharts(const ChartImageOptions& options) {
  namespace fs = std::filesystem;
  HostDrives drives(options.driveDir ? fs::absolute(*options.driveDir) : HostDrives::rootFromEnvironment());
  ChartInputs inputs = readChartInputs(drives, options.source);
  inputs.run.heading = options.heading;
  inputs.run.creationLine = options.creationLine;
  inputs.run.legend = options.legend;
  // Both outputs are made before either is renamed into place.
  std::vector<ExportOutput> outputs;
  if (options.svg) {
    outputs.push_back(openOutput(drives, inputs, *options.svg));
    outputs.back().write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + chartSvg(inputs, options.scale));
  }
  if (options.html) {
    outputs.push_back(openOutput(drives, inputs, *options.html));
    outputs.back().write(chartPage(inputs, options.scale));
  }
  for (ExportOutput& output : outputs) output.commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedChartOptions parsed = parseChartImageOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> answered =
          answerToolCommandLine("lbchart", parsed.error, parsed.options.help, parsed.options.version, kChartImageUsage,
                                std::cout, std::cerr)) {
    return *answered;
  }
  return exporting::runToolWork("lbchart", [&] { return drawCharts(parsed.options); });
}
