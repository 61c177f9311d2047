// The frame every report body shares: the opening, the groups and the closing block.
//
//   writeGroupedReport<CheckLines>(body, {.opening = kOpening, .closing = kClosing});
#pragma once

#include <utility>

#include "shared/report/closing_block.h"
#include "shared/report/grouped_report.h"
#include "shared/report/report_body.h"
#include "shared/report/report_line.h"
#include "shared/report/report_opening.h"
#include "shared/report/running_totals.h"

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
void writeGroupedReport(ReportBody& body, const ReportFrame& frame, ReportLine& line, const RunningTotals& totals,
                        GroupHooks& hooks);

// The same with the report line, the running totals and the hooks made here: `Hooks` is
// made of the body, the line, the totals and `args`.
template <class Hooks, class... Args>
void writeGroupedReport(ReportBody& body, const ReportFrame& frame, Args&&... args) {
  ReportLine line(body.sink());
  RunningTotals totals;
  Hooks hooks(body, line, totals, std::forward<Args>(args)...);
  writeGroupedReport(body, frame, line, totals, hooks);
}

}  // namespace lb
