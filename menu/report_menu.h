// LBMENU: one screen of keys that starts a report program, the chart, LB, or ends.
#pragma once

#include "shared/console/program_main.h"

namespace lb {

void runReportMenu(ProgramContext& context);

}  // namespace lb
