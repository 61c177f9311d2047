// A program's whole outside world for tests: temporary drives behind the fault doubles, a
// scripted keyboard and screen, fake programs to start and a fake printer.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "shared/console/console.h"
#include "shared/console/program_main.h"
#include "support/failing_file_calls.h"
#include "support/fake_console_device.h"
#include "support/fake_printer.h"
#include "support/fake_programs.h"
#include "support/fault_drives.h"
#include "support/temp_drives.h"

namespace lb {

struct ProgramWorld {
  // `installed`: the programs that can be started beside the one under test.
  explicit ProgramWorld(std::initializer_list<std::string> installed) : programs(installed) {}

  FailingFileCalls fileCalls;  // below the drives: passes every call on until told to fail one
  TempDrives temp{fileCalls};
  FaultyDrives drives{temp.drives()};  // passes every call on until told to fail one
  FakeConsoleDevice device;
  Console console{device};
  FakePrograms programs;
  FakePrinter printer;
  std::ostringstream errors;  // standard error: the plain-words error lines
  ErrorNotes notes{errors, "TEST"};
  ProgramContext context{device, console, drives, programs, printer, notes};
};

}  // namespace lb
