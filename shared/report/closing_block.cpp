// The three closing totals of a report.
#include "shared/report/closing_block.h"

namespace lb {

// The net line comes out in one piece or two, depending on whether the prefix ends its own line.
void writeClosingBlock(ReportLine& line, const ClosingBlock& block, const RunningTotals& totals, bool toPrinter) {
  line.spaceLine();
  line.spaceLine();
  line.picture(block.checks, totals.checks()).end();
  line.picture(block.deposits, totals.deposits()).end();
  line.spaceLine();
  if (toPrinter && !block.printerNetPrefixLine.empty()) {
    line.line(block.printerNetPrefixLine);
  } else {
    // No line end here, so the net picture continues the same line.
    line.text(block.netPrefix);
  }
  line.picture(block.net, totals.netSoFar());
  if (block.lastLineEnds) {
    line.end();
  } else {
    // Without this the net amount would stay in the line's buffer and not reach the sink.
    line.leavePending();
  }
}

}  // namespace lb
