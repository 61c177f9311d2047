// Refusing an output that would replace a file the suite reads or the report being read.
#include "report_view/output_refusal.h"

#include <string>

#include "shared/data/suite_file_names.h"
#include "shared/tool/tool_failure.h"

namespace fs = std::filesystem;

namespace lb::report_view {

void refuseOutput(const fs::path& file, const fs::path& report) {
  const std::string shown = "cannot write " + file.string();
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (suiteFileOfName(file.filename().string()) || (!ec && suiteFileOfName(target.filename().string()))) {
    throw tool::ToolFailure(shown + ": the suite reads a file of that name, which lbreport never writes");
  }
  if (fs::equivalent(file, report, ec)) throw tool::ToolFailure(shown + ": it is the report being read");
}

}  // namespace lb::report_view
