// A random file over bytes held in memory: a tool works out a file's new bytes by the
// same record rules before it writes the file whole.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/drives.h"

namespace lb {

// Records of `recordLength` over `bytes`, which the file reads and changes in place and
// which must outlive it: past the end reads as zero bytes, a write past the end fills
// the gap with zero bytes, a record number below 1 is a bad record number (63).
std::unique_ptr<RandomFile> randomFileOverBytes(std::string& bytes, std::size_t recordLength);

}  // namespace lb
