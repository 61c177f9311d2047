// lbexport's command line: the register, its category file, the form and where it goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/export_format.h"
#include "export/register_source.h"

namespace lb::exporting {

struct ExportOptions {
  const ExportFormat* format = &kLedgerFormat;
  std::optional<std::string> driveDir;  // none: LBDRIVES, or the current directory
  std::optional<std::string> output;    // none or "-": standard output
  ExportSource source;
  bool help = false;
  bool version = false;
};

// The options, or the reason they are refused in `error`. A register is "B:NAME" (a
// drive A to L, a name of 1 to 8 characters without a period, ".LBD" allowed after
// it; without a drive the program disk A); the category file likewise, ".CDE".
struct ParsedOptions {
  ExportOptions options;
  std::string error;  // empty: the options are good
};
ParsedOptions parseExportOptions(const std::vector<std::string>& args);

extern const char* const kExportUsage;

}  // namespace lb::exporting
