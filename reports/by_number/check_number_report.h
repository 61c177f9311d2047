// LBSERIAL's report body: every check and deposit by account and check number.
#pragma once

#include "shared/report/report_body.h"

namespace lb {

struct ReportProgram;

void writeCheckNumberReport(ReportBody& body);
// LBSERIAL's table and body for the shared dialogue.
const ReportProgram& lbserialProgram();

}  // namespace lb
