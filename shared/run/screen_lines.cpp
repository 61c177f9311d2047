// A table's message line drawn with what surrounds it.
#include "shared/run/dialogue.h"

namespace lb {

void showLine(Console& console, const ScreenLine& line) {
  if (line.clearFirst) console.clearScreen();
  if (line.blankBefore) console.blankLine();
  console.lineAt(line.column, line.text);
  if (line.blankAfter) console.blankLine();
}

std::string reportFilePath(ReportSession& s) {
  return std::string(1, s.run.reportDrive) + ":" + s.run.registerName + s.texts.orderFor(s.run.reportKind).extension;
}

}  // namespace lb
