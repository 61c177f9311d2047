// Maps how a program ends (normally, X, a failure message, input ended) onto its exit status.
#include "shared/console/program_main.h"

#include <iostream>

#include "platform/error.h"

namespace lb {

int runProgramBody(ProgramContext& context, const std::function<void(ProgramContext&)>& body) {
  int status = 0;
  try {
    body(context);
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const InputEnded&) {
    context.device.finish();
    return 2;  // nothing more is written once the keys have run out
  } catch (const LbError& e) {
    context.device.finish();
    context.device.keepLastScreen();
    std::cerr << "error " << number(e.errorNumber()) << " at step " << e.step() << ": " << e.what()
              << '\n';
    return 1;
  }
  context.device.finish();
  context.device.keepLastScreen();
  return status;
}

int runProgramMain(const std::function<void(ProgramContext&)>& body) {
  std::unique_ptr<ConsoleDevice> device = openConsoleDevice();
  Console console(*device);
  HostDrives drives(HostDrives::rootFromEnvironment());
  HostProgramStarter programs(*device);
  HostPrinter printer;
  ProgramContext context{*device, console, drives, programs, printer};
  return runProgramBody(context, body);
}

}  // namespace lb
