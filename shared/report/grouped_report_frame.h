// The frame every report body shares: the opening, the groups and the closing block.
//
//   ReportLine line(body.sink());
//   RunningTotals totals;
//   CheckLines lines(body, line, totals);
//   writeGroupedReport(body, {.opening = kOpening, .closing = kClosing}, line, totals, lines);
#pragma once

#include "shared/report/closing_block.h"
#include "shared/report/grouped_report.h"
#include "shared/report/report_line.h"
#include "shared/report/report_opening.h"
#include "shared/report/running_totals.h"
#include "shared/run/report_program.h"

namespace lb {

// What one report program's frame is made of.
struct ReportFrame {
  const ReportOpening& opening;
  const ClosingBlock& closing;
  // Lines of the program's own after the opening (LBCHRON's beginning balance); none
  // when null.
  void (*afterOpening)(ReportBody& body, ReportLine& line) = nullptr;
};

// Reads the first sorted record, writes the opening (and the lines after it) unless it
// is the end marker, reports the groups with `hooks` and writes the closing block.
void writeGroupedReport(ReportBody& body, const ReportFrame& frame, ReportLine& line,
                        const RunningTotals& totals, GroupHooks& hooks);

}  // namespace lb
