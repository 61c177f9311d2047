// One import from the options to the files in place, with what it says on standard error.
#pragma once

#include <filesystem>
#include <ostream>

#include "import/import_options.h"
#include "platform/file_calls.h"

namespace lb::importing {

// Reads the input, plans every file, writes them all or none. Failures are
// ToolFailure or LbError; notices go to `err`. Every file is read and written through
// `calls`, the input directly and the drives' files through the drives.
void runImport(const ImportOptions& options, std::ostream& err, FileCalls& calls = systemFileCalls());

// The drive tree the import works on: the new tree, or the one --drive-dir or LBDRIVES
// names (else the current directory).
std::filesystem::path importTreeRoot(const ImportOptions& options);

}  // namespace lb::importing
