// The frame every report body shares: the opening, the groups and the closing block.
#include "shared/report/grouped_report_frame.h"

namespace lb {

void writeGroupedReport(ReportBody& body, const ReportFrame& frame, ReportLine& line, const RunningTotals& totals,
                        GroupHooks& hooks) {
  ReportRecord record;  // read into again and again
  body.readNextSorted(record);
  if (!isEndMarker(record)) {
    writeOpening(body, line, frame.opening);
    if (frame.afterOpening) frame.afterOpening(body, line);
  }
  reportGroups(body, record, hooks);
  writeClosingBlock(line, frame.closing, totals, body.run().toPrinter());
}

}  // namespace lb
