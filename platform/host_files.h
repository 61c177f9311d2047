// The random and text files of the host drives, over open file descriptors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/drives.h"
#include "platform/fd_io.h"

namespace lb {

// `fd` open for reading (and writing when `writable`); an invalid `fd` is a file
// that does not exist and reads as an empty one. `what` names it in error details.
std::unique_ptr<RandomFile> makeHostRandomFile(fdio::UniqueFd fd, std::size_t recordLength,
                                               bool writable, std::string what);
// `fd` open for writing, positioned where the text goes. `replacing`: the file's old
// bytes are cut off before the first byte of the text is written (which may be after
// the text's first lines were given). close() syncs the file and then `directory`, so
// that a new file's name survives a power cut too.
std::unique_ptr<TextOutput> makeHostTextOutput(fdio::UniqueFd fd, std::string what,
                                               std::filesystem::path directory, bool replacing);
// The lines of the file open at `fd`, read a piece at a time as they are asked for.
std::unique_ptr<LineInput> lineInputOverFile(fdio::UniqueFd fd, std::string what);

}  // namespace lb
