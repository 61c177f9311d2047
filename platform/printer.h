// The line printer: LBPRINTER names a command ("|lp") or a file or device to append to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/drives.h"

namespace lb {

class Printer {
 public:
  virtual ~Printer() = default;
  // A sink for the printer's bytes. Writes and close() report printer failures with
  // device timeout (24), device fault (25), out of paper (27) or device unavailable (68).
  virtual std::unique_ptr<TextOutput> open() = 0;
};

// LBPRINTER from the environment, unset meaning "|lp". "|command" is the user's own
// setting and runs through /bin/sh with the printer's bytes on its standard input;
// any other value is a file or device path opened for appending.
//
// A command: it cannot be started, or the shell cannot find or run it (exit status
// 126 or 127): device unavailable (68). A write it does not take, another non-zero
// exit status or death by a signal: device fault (25), the latter two at close().
// Its standard output goes to /dev/null (so "lp" cannot write over the screen), and
// its standard error too when that is a terminal. With LBPRINTER unset and no lp on
// PATH, the shell is not asked to look for it (it would say "lp: not found" on standard
// error): the printer fails as a command that was not found, in the error report alone.
// A path: cannot be opened (or a FIFO nobody reads): device unavailable (68); no
// space: out of paper (27); any other failure: device fault (25).
// Bytes pass unchanged and reach the command or file before write() returns.
class HostPrinter : public Printer {
 public:
  // LBPRINTER is read at each open().
  HostPrinter() = default;
  // A fixed setting in the form of LBPRINTER ("|command" or a path).
  explicit HostPrinter(std::string setting) : setting_(std::move(setting)) {}

  std::unique_ptr<TextOutput> open() override;

  // The setting open() uses now.
  std::string setting() const;

 private:
  std::optional<std::string> setting_;
};

}  // namespace lb
