// The general error report: one message for any failure that no step handled.
#include "platform/error.h"
#include "shared/picture/number_text.h"
#include "shared/run/dialogue.h"

namespace lb {

void reportError(ReportSession& s, const LbError& error) {
  // What the broken report wrote reaches the disk first: a start of another program
  // from the return menu replaces this process, and no destructor would run.
  s.outputs.closeAfterError();
  Console& console = s.console();
  console.clearScreen();
  if (error.errorNumber() == ErrorNumber::FileNotFound) {
    console.lineAt(15, s.texts.notOnDiskMessage);
    return;
  }
  console.lineAt(15, "*** ERROR NUMBER " + numberItem(number(error.errorNumber())) +
                         " AT LINE NUMBER: " + numberItem(error.step()) + " ***");
}

}  // namespace lb
