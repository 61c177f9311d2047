// The outputs lbreport never writes: a file the suite reads, and the report it reads.
#pragma once

#include <filesystem>

namespace lb::report_view {

// A ToolFailure ("cannot write FILE: ...") when `file`, or the file a link at it leads
// to, has a name the suite reads, or when it is `report`, the report being read.
void refuseOutput(const std::filesystem::path& file, const std::filesystem::path& report);

}  // namespace lb::report_view
