// LBSUMS's report body: every check and deposit in order of amount.
#pragma once

#include "shared/report/report_body.h"

namespace lb {

struct ReportProgram;

void writeAmountReport(ReportBody& body);
// LBSUMS's table and body for the shared dialogue.
const ReportProgram& lbsumsProgram();

}  // namespace lb
