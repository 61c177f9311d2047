// The special description line that follows a listed record: 14 blanks and the
// 64-character text of its SPCDESC record (trailing blanks included).
//
//   writeSpecialDescription(body, line, record.specialDescriptionNumber);  // nothing for 0
#pragma once

#include "shared/report/report_body.h"
#include "shared/report/report_line.h"

namespace lb {

void writeSpecialDescription(ReportBody& body, ReportLine& line, int number);

}  // namespace lb
