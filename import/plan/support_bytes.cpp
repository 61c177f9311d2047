// The support files read whole through the drives, after the look at what stands at their names.
#include "import/plan/support_bytes.h"

#include <sys/stat.h>

#include <memory>

#include "shared/data/support_files.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {

// Loads three files into strings, each by the same steps: resolve the host name, inspect it, then
// copy record by record. A name lstat does not find gives an empty string; stat would follow a
// link and hide it. A refusal throws, so the caller gets all three texts or none.
std::string readFileBytes(HostDrives& drives, const DosPath& path, std::size_t recordLength) {
  const std::string host = tool::onFile(path, [&] { return drives.hostPath(path).string(); });
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode) || st.st_nlink > 1) {
    throw tool::ToolFailure(path.text() + " is a link or has other names; lbimport does not rewrite it");
  }
  return tool::onFile(path, [&] {
    const std::unique_ptr<RandomFile> file = drives.openRandom(path, recordLength, RandomAccess::ReadOnly);
    const auto size = static_cast<std::size_t>(file->size());
    // Rounded up to whole records so the last read has room for a full one: 130 bytes at length 64
    // give 192, cut back to 130 after the loop.
    std::string bytes((size + recordLength - 1) / recordLength * recordLength, '\0');
    for (std::size_t at = 0; at < size; at += recordLength) {
      file->readInto(static_cast<std::int32_t>(at / recordLength + 1), reinterpret_cast<std::uint8_t*>(&bytes[at]));
    }
    file->close();
    bytes.resize(size);
    return bytes;
  });
}

SupportBytes readSupportBytes(HostDrives& drives, char drive) {
  SupportBytes old;
  old.accountList = readFileBytes(drives, {drive, "ACCTLST"}, kAccountRecordLength);
  old.specialDescriptions = readFileBytes(drives, {drive, "SPCDESC"}, kSpecialDescriptionRecordLength);
  old.fileDate = readFileBytes(drives, {drive, "FILEDATE"}, kFileDateRecordLength);
  return old;
}

}  // namespace lb::importing
