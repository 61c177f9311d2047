// The end of a report: the file complete on the disk, "---REPORT PREPARED---", the return menu.
#include "shared/run/dialogue.h"

namespace lb {

void finishReport(ReportSession& s) {
  if (s.sink) s.sink->close();
  s.sink.reset();
  s.program.closeOwnFiles(s);
  Console& console = s.console();
  console.clearScreen();
  if (s.texts.blankBeforeReportPrepared) console.blankLine();
  console.lineAt(15, "---REPORT PREPARED---");
  console.blankLine();
  console.blankLine();
  showReturnMenu(s);
}

}  // namespace lb
