// lbreport: a report file as UTF-8 text, an HTML page or a PDF.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/fd_io.h"
#include "report_view/report_failure.h"
#include "report_view/report_html.h"
#include "report_view/report_output.h"
#include "report_view/report_pdf.h"
#include "report_view/report_text.h"
#include "report_view/report_view_options.h"
#include "shared/console/program_info.h"

using namespace lb;
using namespace lb::report_view;

namespace {

std::string readReport(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ReportViewFailure("cannot read " + path + ": " + std::strerror(errno));
  std::string bytes;
  const int err = fdio::readAll(fd, &bytes);
  ::close(fd);
  if (err) throw ReportViewFailure("cannot read " + path + ": " + std::strerror(err));
  return bytes;
}

int writeForm(const ReportViewOptions& options) {
  const std::string report = readReport(options.report);
  if (!options.output && options.form == ReportForm::Pdf && ::isatty(STDOUT_FILENO)) {
    throw ReportViewFailure("a PDF is not written to a terminal; name a file with -o");
  }
  ReportOutput output =
      options.output ? ReportOutput::toFile(*options.output, options.report) : ReportOutput::toStandardOutput();
  switch (options.form) {
    case ReportForm::Text: {
      const std::string text = reportUtf8(report);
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
  try {
    return writeForm(parsed.options);
  } catch (const ReportViewFailure& failure) {
    std::cerr << "lbreport: " << failure.what() << '\n';
    return 1;
  } catch (const std::exception& failure) {
    std::cerr << "lbreport: " << failure.what() << '\n';
    return 1;
  }
}
