// LBPAYEE's report body: checks and deposits by payee name or by cross-reference group.
#pragma once

#include "shared/report/report_body.h"

namespace lb {

struct ReportProgram;

// The whole report of the run's kind to the sink, each record's group label to the
// screen: from the first sorted record to the closing block.
void writeNameGroupReport(ReportBody& body);
// LBPAYEE's table, report-kind question and body for the shared dialogue.
const ReportProgram& lbpayeeProgram();

}  // namespace lb
