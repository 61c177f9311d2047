// One import from the options to the files in place, with what it says on standard error.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "import/import_options.h"
#include "platform/file_calls.h"

namespace lb::importing {

// Reads the input, plans every file, writes them all or none (--dry-run: none, and the
// transactions that would be written go to `out`). Failures are ToolFailure or LbError;
// notices go to `err`. Every file is read and written through `calls`, the input
// directly and the drives' files through the drives.
void runImport(const ImportOptions& options, std::ostream& out, std::ostream& err,
               FileCalls& calls = systemFileCalls());

// The category file of a register: its name's first 7 characters, the longest name the
// reports take for a category file.
std::string categoryFileName(const std::string& registerName);

// The drive tree the import works on: the new tree, or the one --drive-dir or LBDRIVES
// names (else the current directory).
std::filesystem::path importTreeRoot(const ImportOptions& options);

}  // namespace lb::importing
