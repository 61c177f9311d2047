// Choosing the console device: a terminal, or scripted use.
#include "platform/terminal/console_device.h"

#include <unistd.h>

#include "platform/terminal/scripted_device.h"
#include "platform/terminal/terminal_device.h"

namespace lb {

std::unique_ptr<ConsoleDevice> openConsoleDevice() {
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    return std::make_unique<TerminalDevice>(STDIN_FILENO, STDOUT_FILENO);
  }
  return std::make_unique<ScriptedDevice>(STDIN_FILENO);
}

}  // namespace lb
