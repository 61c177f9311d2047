// Maps how a program ends (normally, X, a failure message, input ended) onto its exit status.
#include "shared/console/program_main.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "platform/drive_root.h"
#include "platform/error.h"
#include "shared/console/program_info.h"

namespace lb {
namespace {

// One line on standard error, after the terminal has been given back, so that it
// stands below the program's last screen. Control characters (a line break in a
// detail, an escape sequence in a typed name) are shown as "?", so the line stays one
// line and cannot drive the terminal.
void writeFailureLine(std::string_view programName, std::string_view message) {
  std::string line;
  if (!programName.empty()) line.append(programName).append(": ");
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    line += (byte < 32 || byte == 127) ? '?' : c;
  }
  std::cerr << line << std::endl;
}

}  // namespace

int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body,
                   std::string_view programName) {
  int status = 0;
  std::string failure;
  try {
    body(context);
  } catch (const ProgramExit& e) {
    status = e.status;
    failure = e.message;
    if (status == 1 && failure.empty()) failure = "ended by a failure";
  } catch (const InputEnded&) {
    context.device.finish();
    return 2;  // nothing more is written once the keys have run out
  } catch (const LbError& e) {
    status = 1;
    failure = "error " + std::to_string(number(e.errorNumber())) + " at step " +
              std::to_string(e.step()) + ": " + e.what();
  } catch (const std::bad_alloc&) {
    status = 1;
    failure = "error " + std::to_string(number(ErrorNumber::OutOfMemory)) + ": out of memory";
  } catch (const std::exception& e) {
    // Nothing unexpected ends a program as an abort: the terminal is restored, the
    // last screen kept and the failure written as one line, status 1.
    status = 1;
    failure = std::string("internal error: ") + e.what();
  }
  context.device.finish();
  context.device.keepLastScreen();
  if (status != 0 && !failure.empty()) writeFailureLine(programName, failure);
  return status;
}

int runProgramMain(int argc, const char* const* argv, const ProgramDescription& program,
                   const std::function<void(ProgramContext&)>& body) {
  if (const std::optional<int> answered = answerCommandLine(argc, argv, program, std::cout, std::cerr)) {
    return *answered;
  }
  if (const std::optional<std::string> problem = driveTreeProblemFromEnvironment()) {
    writeFailureLine(program.name, *problem);
    return 1;
  }
  try {
    std::unique_ptr<ConsoleDevice> device = openConsoleDevice();
    Console console(*device);
    HostDrives drives(HostDrives::rootFromEnvironment());
    HostProgramStarter programs(*device);
    HostPrinter printer;
    ProgramContext context{*device, console, drives, programs, printer};
    return runProgramBody(context, body, program.name);
  } catch (const std::exception& e) {
    writeFailureLine(program.name, std::string("cannot start: ") + e.what());  // no screen yet to restore
  }
  return 1;
}

}  // namespace lb
