// LBSERIAL's report body: every check and deposit by account and check number.
#pragma once

#include "shared/run/report_program.h"

namespace lb {

void writeCheckNumberReport(ReportBody& body);
// LBSERIAL's table and body for the shared dialogue.
const ReportProgram& lbserialProgram();

}  // namespace lb
