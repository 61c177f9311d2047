// The keyboard and screen a program talks to: a real terminal, standard input for
// scripted use, or a test double. The code above never knows which it has.
//
// A session: from the first waitKey() or present() to finish(). finish() may be called
// any number of times and does its work once; a waitKey() or present() after it (the
// program goes on after a program start that failed) begins a new session.
// Ctrl+C on a terminal is no key: it ends the program with the terminal restored and
// exit status 130 (details in terminal_device.h).
#pragma once

#include <memory>
#include <string>

#include "platform/terminal/keys.h"
#include "platform/terminal/screen.h"

namespace lb {

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;
  Screen& screen() { return screen_; }
  // Appends the LBSCREEN snapshot and shows the screen, then waits for one key.
  // Input that has ended throws InputEnded.
  virtual Key waitKey() = 0;
  virtual void beep() = 0;
  // Shows the screen as it stands (before a long step or an exit).
  virtual void present() = 0;
  // The program ends or is replaced: the last LBSCREEN snapshot, the terminal restored.
  // Safe to call more than once; a device that is destroyed finishes itself.
  virtual void finish() = 0;
  // The program ends for good (not replaced by another): what its last screen says
  // stays readable where the program ran, as text stays on a text screen when a
  // program ends. Call after finish(); devices that draw nowhere do nothing.
  virtual void keepLastScreen() {}
  // Whether anyone sees the screen: a terminal, or LBSCREEN's snapshots. Without
  // either, a program may leave out drawing that serves nothing but the eye.
  virtual bool showsScreen() const { return true; }
  // True when the device draws on a terminal, which then covers what is written to
  // standard error until finish().
  virtual bool drawsOnTerminal() const { return false; }

 protected:
  Screen screen_;
};

// A terminal when standard input is one (TerminalDevice): drawn on standard output when
// that is a terminal too, else on the controlling terminal /dev/tty, so that a program
// whose output is redirected still shows its screen where the keys are typed. Standard
// input not a terminal is scripted use (ScriptedDevice: keys from standard input, nothing
// drawn, even when standard output is a terminal). Both append snapshots to the file named
// by LBSCREEN when it is set: one each time a key is waited for, one at finish().
std::unique_ptr<ConsoleDevice> openConsoleDevice();

}  // namespace lb
