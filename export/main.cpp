// lbexport: a register's checks and deposits as a ledger journal, an interchange file or CSV.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "export/export_format.h"
#include "export/export_options.h"
#include "export/export_output.h"
#include "export/failure_text.h"
#include "export/progress_line.h"
#include "export/register_source.h"
#include "platform/error.h"
#include "shared/console/program_info.h"

using namespace lb;
using namespace lb::exporting;

namespace {

constexpr std::size_t kNumbersShown = 10;

// Every signal that ends the program while the file is written takes its temporary
// file along; the signal then ends the program as it would have.
extern "C" void onSignal(int signal) {
  removeTemporaryOnSignal();
  ::raise(signal);  // the action is the default again (SA_RESETHAND), delivered on return
}

// A signal that was ignored when the program started (a shell's trap '' XFSZ, say)
// stays ignored: it ends nothing.
void removeTemporaryOn(int signal) {
  struct sigaction current {};
  if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

void handleSignals() {
  for (int signal :
       {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,
        SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS}) {
    removeTemporaryOn(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) removeTemporaryOn(signal);
}

class OutputSink : public ExportSink {
 public:
  OutputSink(ExportOutput& output, ProgressLine& progress) : output_(output), progress_(progress) {}
  void write(std::string_view bytes) override { output_.write(bytes); }
  void progress(std::size_t done, std::size_t) override { progress_.advance(done); }

 private:
  ExportOutput& output_;
  ProgressLine& progress_;
};

// "records 4, 9 and 12" or "records 4, 9, ... (25 in all)".
std::string recordList(const std::vector<std::int32_t>& numbers) {
  std::string text = numbers.size() == 1 ? "record " : "records ";
  for (std::size_t i = 0; i < numbers.size() && i < kNumbersShown; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(numbers[i]);
  }
  if (numbers.size() > kNumbersShown) text += ", ...";
  return text;
}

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

int runExport(const ExportOptions& options) {
  namespace fs = std::filesystem;
  HostDrives drives(options.driveDir ? fs::absolute(*options.driveDir) : HostDrives::rootFromEnvironment());
  const RegisterContents contents = readRegisterForExport(drives, options.source);
  for (const std::string& note : contents.notes) std::cerr << "lbexport: " << note << "\n";

  const bool toFile = options.output && *options.output != "-";
  if (toFile) refuseInputAsOutput(drives, contents.filesRead, *options.output, "lbexport");
  ExportOutput output = toFile ? ExportOutput::toFile(*options.output) : ExportOutput::toStandardOutput();
  ProgressLine progress(STDERR_FILENO, contents.entries.size(), !toFile && ::isatty(STDOUT_FILENO) == 1);
  OutputSink sink(output, progress);
  LeftOut leftOut;
  writeExport(*options.format, contents.entries, leftOut, sink);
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
  handleSignals();
  return runToolWork("lbexport", [&] { return runExport(parsed.options); });
}
