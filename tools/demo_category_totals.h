// The demo's category totals file: what a category report of the demo register leaves.
#pragma once

#include <string>
#include <vector>

#include "shared/data/check_record.h"

namespace lb::demo {

// The totals file of `records` (up to the end marker): each category that holds a
// record, in code order, with the sum of its checks less its deposits (records that
// are not checks count nowhere), then the FILEDATE period of the demo, as a report
// takes it from there (each date padded to its 8-character field).
std::string categoryTotalsText(const std::vector<CheckRecord>& records);

}  // namespace lb::demo
