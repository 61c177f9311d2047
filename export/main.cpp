// lbexport: a register's checks and deposits as a ledger journal, an interchange file or CSV.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "export/export_format.h"
#include "export/export_options.h"
#include "export/progress_line.h"
#include "export/register_source.h"
#include "platform/drives.h"
#include "shared/console/program_info.h"
#include "shared/tool/command_line.h"
#include "shared/tool/tool_main.h"
#include "shared/tool/tool_output.h"

using namespace lb;
using namespace lb::exporting;
using lb::tool::ToolOutput;

namespace {

// Runs one export from the command line to the exit status. main answers help, version and usage
// errors before it sets up the drives; runExport then reads the whole register into memory, opens
// the output and has the entries written through an OutputSink, which feeds both the output and
// the progress line. Notes and counts go to standard error, so they never mix with exported text
// on standard output.
constexpr std::size_t kNumbersShown = 10;

// Holds references only, so the output and the progress line must outlive it. The total is ignored
// in progress() because the ProgressLine was given it when it was made.
class OutputSink : public ExportSink {
 public:
  OutputSink(ToolOutput& output, ProgressLine& progress) : output_(output), progress_(progress) {}
  void write(std::string_view bytes) override { output_.write(bytes); }
  void progress(std::size_t done, std::size_t) override { progress_.advance(done); }

 private:
  ToolOutput& output_;
  ProgressLine& progress_;
};

// "records 4, 9 and 12" or "records 4, 9, ... (25 in all)".
std::string recordList(const std::vector<std::int32_t>& numbers) {
  std::string text = numbers.size() == 1 ? "record " : "records ";
  for (std::size_t i = 0; i < numbers.size() && i < kNumbersShown; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(numbers[i]);
  }
  // The count of numbers shown is capped: of 25 records the first ten are listed, followed by the
  // dots.
  if (numbers.size() > kNumbersShown) text += ", ...";
  return text;
}

// Prints a line only for a list that has records in it, so an export that leaves nothing out stays
// silent.
void tellLeftOut(const LeftOut& leftOut) {
  if (!leftOut.notChecks.empty()) {
    std::cerr << "lbexport: " << leftOut.notChecks.size()
              << (leftOut.notChecks.size() == 1 ? " record is" : " records are")
              << " not a check (account digit or check number 0) and left out, as in the reports: "
              << recordList(leftOut.notChecks) << "\n";
  }
  if (!leftOut.undated.empty()) {
    std::cerr << "lbexport: " << leftOut.undated.size() << (leftOut.undated.size() == 1 ? " check has" : " checks have")
              << " no readable date and " << (leftOut.undated.size() == 1 ? "is" : "are")
              << " left out (--format csv keeps them): " << recordList(leftOut.undated) << "\n";
  }
}

int runExport(const ExportOptions& options, HostDrives& drives) {
  // Reading comes before the output is opened: a register that cannot be read ends the export with
  // no output begun, and the file output below needs the list of files read.
  const RegisterContents contents = readRegisterForExport(drives, options.source);
  for (const std::string& note : contents.notes) std::cerr << "lbexport: " << note << "\n";

  const bool toFile = options.output && *options.output != "-";
  ToolOutput output =
      toFile
          ? ToolOutput::toFile(*options.output, tool::OutputGuard(drives, "lbexport").reads(drives, contents.filesRead))
          : ToolOutput::toStandardOutput();
  // The last argument is true only when the exported text itself goes to a terminal; the progress
  // line is then kept off, as it would be drawn into that text.
  ProgressLine progress(STDERR_FILENO, contents.entries.size(), !toFile && ::isatty(STDOUT_FILENO) == 1);
  OutputSink sink(output, progress);
  LeftOut leftOut;
  writeExport(*options.format, contents.entries, leftOut, sink);
  // Committed before the report of what was left out, so a commit that throws skips both that
  // report and the status 0.
  output.commit();
  progress.finish();
  tellLeftOut(leftOut);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = parseExportOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> answered = answerToolCommandLine(
          "lbexport", parsed.error, parsed.options.help, parsed.options.version, kExportUsage, std::cout, std::cerr)) {
    return *answered;
  }
  HostDrives drives(tool::toolTreeRoot(parsed.options.driveDir));
  return tool::runToolWork("lbexport", drives, [&] { return runExport(parsed.options, drives); });
}
