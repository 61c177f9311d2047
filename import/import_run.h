// One import from the options to the files in place, with what it says on standard error.
#pragma once

#include <ostream>

#include "import/import_options.h"

namespace lb::importing {

// Reads the input, plans every file, writes them all or none. Failures are
// ImportFailure, exporting::ExportFailure or LbError; notices go to `err`.
void runImport(const ImportOptions& options, std::ostream& err);

}  // namespace lb::importing
