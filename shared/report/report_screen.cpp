// A report's progress lines on the console, skipped when nobody sees the screen.
#include "shared/report/report_screen.h"

#include "shared/console/console.h"

namespace lb {

void ReportScreen::clearScreen() {
  if (shown_) console_.clearScreen();
}

void ReportScreen::blankLine() {
  if (shown_) console_.blankLine();
}

void ReportScreen::line(std::string_view text) {
  if (!shown_) return;
  console_.print(text);
  console_.endLine();
}

void ReportScreen::lineAt(int column, std::string_view text) {
  if (shown_) console_.lineAt(column, text);
}

}  // namespace lb
