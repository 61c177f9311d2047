// The closing block every report ends with: two space lines, the checks total, the
// deposits total, a space line, and the net line (a prefix, then the net so far).
//
//   constexpr ClosingBlock kClosing{
//       .checks = "   TOTAL OF ALL CHECKS =   $$######,.##",
//       .deposits = "   TOTAL OF ALL DEPOSITS =(**$#####,.##)",
//       .netPrefix = "    ***",
//       .net = " TOTAL OF ALL CHECKS LESS ALL DEPOSITS = $$######,.##"};
//   writeClosingBlock(line, kClosing, totals, body.run().toPrinter());
#pragma once

#include <string_view>

#include "shared/picture/format_picture.h"
#include "shared/report/report_line.h"
#include "shared/report/running_totals.h"

namespace lb {

struct ClosingBlock {
  Picture checks;
  Picture deposits;
  std::string_view netPrefix{};  // on the net line before the net picture
  Picture net;
  // When not empty: on the printer this line stands alone in the place of the prefix,
  // and the net picture follows on a line of its own.
  std::string_view printerNetPrefixLine{};
  bool lastLineEnds = true;  // false: the output stops right after the net amount
};

void writeClosingBlock(ReportLine& line, const ClosingBlock& block, const RunningTotals& totals, bool toPrinter);

}  // namespace lb
