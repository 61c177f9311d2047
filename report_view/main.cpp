// lbreport: a report file as UTF-8 text, an HTML page or a PDF.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/fd_io.h"
#include "report_view/output_refusal.h"
#include "report_view/report_html.h"
#include "report_view/report_pdf.h"
#include "report_view/report_text.h"
#include "report_view/report_view_options.h"
#include "shared/console/program_info.h"
#include "shared/tool/command_line.h"
#include "shared/tool/cp437_text.h"
#include "shared/tool/output_guard.h"
#include "shared/tool/tool_failure.h"
#include "shared/tool/tool_main.h"
#include "shared/tool/tool_output.h"

using namespace lb;
using namespace lb::report_view;
using lb::tool::ToolOutput;

namespace {

std::string readReport(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw tool::hostFileFailure(errno, "cannot read " + path);
  std::string bytes;
  const int err = fdio::readAll(fd, &bytes);
  ::close(fd);
  if (err) throw tool::hostFileFailure(err, "cannot read " + path);
  return bytes;
}

ToolOutput openOutput(const ReportViewOptions& options, const HostDrives& drives) {
  if (!options.output) return ToolOutput::toStandardOutput();
  // The report itself and a suite's name anywhere are lbreport's own refusals; the guard
  // holds the output to the tree's files.
  refuseOutput(*options.output, options.report);
  return ToolOutput::toFile(*options.output, tool::OutputGuard(drives, "lbreport"));
}

int writeForm(const ReportViewOptions& options, const HostDrives& drives) {
  const std::string report = readReport(options.report);
  if (!options.output && options.form == ReportForm::Pdf && ::isatty(STDOUT_FILENO)) {
    throw tool::ToolFailure("a PDF is not written to a terminal; name a file with -o");
  }
  ToolOutput output = openOutput(options, drives);
  switch (options.form) {
    case ReportForm::Text: {
      const std::string text = tool::utf8FromCp437(report, tool::Cp437Source::WholeText);
      // On a terminal the report's control bytes are shown, never obeyed.
      output.write(!options.output && ::isatty(STDOUT_FILENO) ? visibleControls(text) : text);
      break;
    }
    case ReportForm::Html: {
      const std::size_t slash = options.report.find_last_of('/');
      output.write(reportPage(slash == std::string::npos ? options.report : options.report.substr(slash + 1), report));
      break;
    }
    case ReportForm::Pdf: writeReportPdf(report, output.fd()); break;
  }
  output.commit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedReportViewOptions parsed = parseReportViewOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> answered =
          answerToolCommandLine("lbreport", parsed.error, parsed.options.help, parsed.options.version, kReportViewUsage,
                                std::cout, std::cerr)) {
    return *answered;
  }
  // lbreport works on no drive; the tree is the one a failure's words name and whose
  // files its output may never be.
  const HostDrives drives(tool::toolTreeRoot(std::nullopt));
  return tool::runToolWork("lbreport", drives, [&] { return writeForm(parsed.options, drives); });
}
