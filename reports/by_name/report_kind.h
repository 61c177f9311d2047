// The report-kind question: a report by payee name (N) or by cross-reference group (G).
#pragma once

#include <optional>

#include "shared/console/console.h"
#include "shared/run/report_run.h"

namespace lb {

// Clears the screen and asks "N For Report By Name,  G For Report By Group?" at
// column 15, waiting one line below with a blank at column 15. N or n chooses the
// report by name, G or g the report by group; any other key asks again from the
// start. Enter clears the screen and gives nothing: the dialogue goes back to the
// report drive question.
std::optional<ReportKind> askReportKind(Console& console);

}  // namespace lb
