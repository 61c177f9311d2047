// LBKINDS's report body: every check and deposit grouped by expense category, with the
// category totals file beside the report.
#pragma once

#include "shared/report/report_body.h"

namespace lb {

struct ReportProgram;

// The failing steps of the category totals file on the register drive.
inline constexpr OutputSteps kCategoryTotalsSteps{.open = 800, .write = 810, .close = 820};

void writeCategoryReport(ReportBody& body);
// LBKINDS's table, its totals file and its body for the shared dialogue.
const ReportProgram& lbkindsProgram();

}  // namespace lb
