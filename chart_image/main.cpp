// lbchart: LBGRAPH's expense chart as an SVG picture and an HTML page.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "chart_image/chart_image_options.h"
#include "chart_image/chart_inputs.h"
#include "chart_image/chart_page.h"
#include "chart_image/chart_svg.h"
#include "export/export_failure.h"
#include "export/export_output.h"
#include "export/failure_text.h"
#include "platform/error.h"
#include "shared/console/program_info.h"

using namespace lb;
using namespace lb::chart_image;
using lb::exporting::ExportFailure;
using lb::exporting::ExportOutput;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// An output may not replace a file the chart is drawn from.
void refuseInputAsOutput(HostDrives& drives, const ChartInputs& inputs, const std::string& output) {
  for (const DosPath& input : inputs.filesRead) {
    std::error_code ec;
    if (std::filesystem::equivalent(drives.hostPath(input), output, ec)) {
      throw ExportFailure("cannot write " + output + ": it is " + input.text() + ", which lbchart only reads");
    }
  }
}

ExportOutput openOutput(HostDrives& drives, const ChartInputs& inputs, const std::string& path) {
  if (path == "-") return ExportOutput::toStandardOutput();
  refuseInputAsOutput(drives, inputs, path);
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
    outputs.back().write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + chartSvg(inputs));
  }
  if (options.html) {
    outputs.push_back(openOutput(drives, inputs, *options.html));
    outputs.back().write(chartPage(inputs));
  }
  for (ExportOutput& output : outputs) output.commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedChartOptions parsed = parseChartImageOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "lbchart: " << parsed.error << "\n" << kChartImageUsage;
    return kBadUsage;
  }
  if (parsed.options.help) {
    std::cout << kChartImageUsage;
    return std::cout.flush() ? 0 : kFailed;
  }
  if (parsed.options.version) {
    std::cout << "lbchart (checkbook reports) " << suiteVersion() << "\n";
    return std::cout.flush() ? 0 : kFailed;
  }
  try {
    return drawCharts(parsed.options);
  } catch (const ExportFailure& e) {
    std::cerr << "lbchart: " << e.what() << "\n";
  } catch (const LbError& e) {
    std::cerr << "lbchart: " << exporting::failureText(e) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "lbchart: " << e.what() << "\n";
  }
  return kFailed;
}
