// The random and text files of the host drives, over open file descriptors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drives.h"
#include "platform/fd_io.h"
#include "platform/file_calls.h"
#include "platform/replacing_file.h"

namespace lb {

// `fd` open for reading (and writing when `writable`); an invalid `fd` is a file
// that does not exist and reads as an empty one. `what` names it in error details.
// Writes and the close go through `calls`.
std::unique_ptr<RandomFile> makeHostRandomFile(fdio::UniqueFd fd, std::size_t recordLength, bool writable,
                                               std::string what, FileCalls& calls);
// A file that stays: the text goes to `file` (created), and close() commits it (synced,
// renamed over its name, the directory synced). Dropped without close(), it is abandoned.
std::unique_ptr<TextOutput> makeReplacingTextOutput(ReplacingFile file, std::string what, FileCalls& calls);
// A work file created afresh at `fd`: close() writes the rest and closes it, unsynced;
// dropped without close(), it keeps what was written.
std::unique_ptr<TextOutput> makeWorkTextOutput(fdio::UniqueFd fd, std::string what, FileCalls& calls);
// The lines of the file open at `fd`, read a piece at a time as they are asked for.
std::unique_ptr<LineInput> lineInputOverFile(fdio::UniqueFd fd, std::string what);

}  // namespace lb
