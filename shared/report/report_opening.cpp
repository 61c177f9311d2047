// The leading lines, the sort-done screen and the heading of a report.
#include "shared/report/report_opening.h"

namespace lb {

void writeOpening(ReportBody& body, ReportLine& line, const ReportOpening& opening) {
  // Skipped only when the flag is set and the output is the printer; a disk report gets them
  // either way.
  if (!(opening.leadingLinesOnDiskOnly && body.run().toPrinter())) {
    for (int i = 0; i < opening.leadingSpaceLines; ++i) line.spaceLine();
  }
  // These calls draw on the console and do nothing when no screen is shown; the heading goes to
  // the report's sink regardless.
  ReportScreen& screen = body.screen();
  if (opening.clearBeforeSortDone) screen.clearScreen();
  screen.blankLine();
  screen.lineAt(15, "---SORT DONE, NOW WRITING YOUR REPORT---");
  screen.blankLine();
  line.blanks(14).text(opening.title).end();
  line.blanks(14).text(opening.periodPrefix).text(body.run().startDate).text(" TO ").text(body.run().endDate).end();
  for (int i = 0; i < opening.spaceLinesAfterHeading; ++i) line.spaceLine();
}

}  // namespace lb
