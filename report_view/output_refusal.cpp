// Refusing an output that would replace a file the suite reads or the report being read.
#include "report_view/output_refusal.h"

#include <string>

#include "shared/tool/tool_failure.h"

namespace fs = std::filesystem;

namespace lb::report_view {
namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

bool isSuiteFileName(std::string_view name) {
  const std::string n = upper(name);
  for (const char* file : {"FILEDATE", "ACCTLST", "SPCDESC", "JMP", "DISKDRVE"}) {
    if (n == file) return true;
  }
  for (const char* extension : {".LBD", ".CDE", ".CTD"}) {
    if (n.size() > 4 && n.ends_with(extension)) return true;
  }
  return false;
}

void refuseOutput(const fs::path& file, const fs::path& report) {
  const std::string shown = "cannot write " + file.string();
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (isSuiteFileName(file.filename().string()) || (!ec && isSuiteFileName(target.filename().string()))) {
    throw tool::ToolFailure(shown + ": the suite reads a file of that name, which lbreport never writes");
  }
  if (fs::equivalent(file, report, ec)) throw tool::ToolFailure(shown + ": it is the report being read");
}

}  // namespace lb::report_view
