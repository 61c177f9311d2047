// lbimport: a new register, its category file and support records from a bank's CSV, a QIF file or another ledger.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "export/export_failure.h"
#include "export/failure_text.h"
#include "import/import_failure.h"
#include "import/import_options.h"
#include "import/import_run.h"
#include "platform/error.h"
#include "shared/console/program_info.h"

using namespace lb;
using namespace lb::importing;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  const ParsedImportOptions parsed = parseImportOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "lbimport: " << parsed.error << "\n" << kImportUsage;
    return kBadUsage;
  }
  if (parsed.options.help) {
    std::cout << kImportUsage;
    return std::cout.flush() ? 0 : kFailed;
  }
  if (parsed.options.version) {
    std::cout << "lbimport (checkbook reports) " << suiteVersion() << "\n";
    return std::cout.flush() ? 0 : kFailed;
  }
  try {
    runImport(parsed.options, std::cerr);
    return 0;
  } catch (const ImportFailure& e) {
    std::cerr << "lbimport: " << e.what() << "\n";
  } catch (const exporting::ExportFailure& e) {
    std::cerr << "lbimport: " << e.what() << "\n";
  } catch (const LbError& e) {
    std::cerr << "lbimport: " << exporting::failureText(e) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "lbimport: " << e.what() << "\n";
  }
  return kFailed;
}
