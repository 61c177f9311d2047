// Maps how a program ends (normally, X, a failure message, input ended) onto its exit status.
#include "shared/console/program_main.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "platform/drive_root.h"
#include "platform/error.h"
#include "shared/console/plain_error.h"
#include "shared/console/program_info.h"

namespace lb {

int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body) {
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
    context.notes.release();
    return 2;  // nothing more is written once the keys have run out
  } catch (const LbError& e) {
    status = 1;
    failure = plainErrorLine(e, context.drives);
  } catch (const std::bad_alloc&) {
    status = 1;
    failure = plainErrorLine(LbError(ErrorNumber::OutOfMemory, "out of memory"), context.drives);
  } catch (const std::exception& e) {
    // Nothing unexpected ends a program as an abort: the terminal is restored, the
    // last screen kept and the failure written as one line, status 1.
    status = 1;
    failure = std::string("internal error: ") + e.what();
  }
  context.device.finish();
  context.device.keepLastScreen();
  context.notes.release();
  if (status != 0 && !failure.empty()) context.notes.say(failure);
  return status;
}

int runProgramMain(int argc, const char* const* argv, const ProgramDescription& program,
                   const std::function<void(ProgramContext&)>& body) {
  if (const std::optional<int> answered = answerCommandLine(argc, argv, program, std::cout, std::cerr)) {
    return *answered;
  }
  ErrorNotes notes(std::cerr, program.name);
  if (const std::optional<std::string> problem = driveTreeProblemFromEnvironment()) {
    notes.say(*problem);
    return 1;
  }
  try {
    std::unique_ptr<ConsoleDevice> device = openConsoleDevice();
    notes.holdUntilFlush(device->drawsOnTerminal());
    Console console(*device);
    HostDrives drives(HostDrives::rootFromEnvironment());
    HostProgramStarter programs(
        [&device, &notes] {
          device->finish();
          notes.flush();
        },
        {});
    HostPrinter printer;
    ProgramContext context{*device, console, drives, programs, printer, notes};
    return runProgramBody(context, body);
  } catch (const std::exception& e) {
    notes.release();  // the device, gone with the block, gave the terminal back
    notes.say(std::string("cannot start: ") + e.what());
  }
  return 1;
}

}  // namespace lb
