// LBCHRON's report body: every check and deposit date by date, with the running balance.
#pragma once

#include "shared/report/report_body.h"

namespace lb {

struct ReportProgram;

void writeDateReport(ReportBody& body);
// LBCHRON's table, its beginning balance question and its body for the shared dialogue.
const ReportProgram& lbchronProgram();

}  // namespace lb
