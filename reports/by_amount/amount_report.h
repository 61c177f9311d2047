// LBSUMS's report body: every check and deposit in order of amount.
#pragma once

#include "shared/run/report_program.h"

namespace lb {

void writeAmountReport(ReportBody& body);
// LBSUMS's table and body for the shared dialogue.
const ReportProgram& lbsumsProgram();

}  // namespace lb
