// The support files an import adds to, as they stand on the support drive before it.
#pragma once

#include <string>

#include "platform/drives.h"

namespace lb::importing {

// The support files' bytes (empty: missing).
struct SupportBytes {
  std::string accountList;
  std::string specialDescriptions;
  std::string fileDate;
};

// ACCTLST, SPCDESC and FILEDATE on `drive`, read through the drives. One that is a link,
// or has another name through a hard link, is refused: lbimport does not rewrite it, as
// another file would change with it.
SupportBytes readSupportBytes(HostDrives& drives, char drive);

// Every byte of the file at `path`, read `recordLength` bytes at a time (missing: empty),
// refused as above when it is a link or has other names.
std::string readFileBytes(HostDrives& drives, const DosPath& path, std::size_t recordLength);

}  // namespace lb::importing
