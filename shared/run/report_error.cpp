// The general error report: one message for any failure that no step handled.
#include "platform/error.h"
#include "shared/console/error_line.h"
#include "shared/run/dialogue.h"

namespace lb {

void reportError(ReportSession& s, const LbError& error) {
  // What the broken report wrote reaches the disk first: a start of another program
  // from the return menu replaces this process, and no destructor would run.
  s.outputs.closeAfterError();
  showErrorLine(s.context, error, s.texts.notOnDiskMessage);
}

}  // namespace lb
