// The end of a report: every output complete on the disk, "---REPORT PREPARED---", the return menu.
#include "shared/run/dialogue.h"

namespace lb {

void finishReport(ReportSession& s) {
  // The report's last screen stays in view while the outputs close (a printer may
  // take its time).
  s.console().device().present();
  s.outputs.closeAll();
  s.outputs.clear();
  Console& console = s.console();
  console.clearScreen();
  if (s.texts.blankBeforeReportPrepared) console.blankLine();
  console.lineAt(15, "---REPORT PREPARED---");
  console.blankLine();
  console.blankLine();
  showReturnMenu(s);
}

}  // namespace lb
