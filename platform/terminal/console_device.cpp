// Choosing the console device: a terminal, or scripted use.
#include "platform/terminal/console_device.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/terminal/scripted_device.h"
#include "platform/terminal/terminal_device.h"

namespace lb {

std::unique_ptr<ConsoleDevice> openConsoleDevice() {
  if (!::isatty(STDIN_FILENO)) return std::make_unique<ScriptedDevice>(STDIN_FILENO);
  if (::isatty(STDOUT_FILENO)) return std::make_unique<TerminalDevice>(STDIN_FILENO, STDOUT_FILENO);
  // Keys come from a terminal but standard output goes elsewhere (a file, a pipe): the
  // screen is drawn on the controlling terminal, where the user types. The descriptor
  // lives as long as the program and is closed by a program start (close-on-exec).
  const int tty = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0 && ::isatty(tty)) return std::make_unique<TerminalDevice>(STDIN_FILENO, tty);
  if (tty >= 0) ::close(tty);
  return std::make_unique<ScriptedDevice>(STDIN_FILENO);
}

}  // namespace lb
