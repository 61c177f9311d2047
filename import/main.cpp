// lbimport: a new register, its category file and support records from a bank's CSV, a QIF file or another ledger.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "import/import_options.h"
#include "import/import_run.h"
#include "platform/drives.h"
#include "shared/console/program_info.h"
#include "shared/tool/tool_main.h"

using namespace lb;
using namespace lb::importing;

int main(int argc, char** argv) {
  const ParsedImportOptions parsed = parseImportOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (const std::optional<int> answered = answerToolCommandLine(
          "lbimport", parsed.error, parsed.options.help, parsed.options.version, kImportUsage, std::cout, std::cerr)) {
    return *answered;
  }
  const HostDrives drives(importTreeRoot(parsed.options));
  return tool::runToolWork("lbimport", drives, [&] {
    runImport(parsed.options, std::cout, std::cerr);
    return 0;
  });
}
