// A name's kind of suite file, by its whole name or its extension, ignoring case.
#include "shared/data/suite_file_names.h"

#include "platform/ascii_case.h"

namespace lb {

std::optional<SuiteFile> suiteFileOfName(std::string_view name) {
  for (std::string_view support : {"FILEDATE", "ACCTLST", "SPCDESC", "DISKDRVE"}) {
    if (equalsIgnoringCase(name, support)) return SuiteFile::SupportFile;
  }
  if (equalsIgnoringCase(name, "JMP")) return SuiteFile::JumpTable;
  constexpr struct {
    std::string_view extension;
    SuiteFile kind;
  } kExtensions[] = {{".LBD", SuiteFile::Register}, {".CDE", SuiteFile::CategoryFile}, {".CTD", SuiteFile::TotalsFile}};
  for (const auto& [extension, kind] : kExtensions) {
    if (name.size() > extension.size() && equalsIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
      return kind;
    }
  }
  return std::nullopt;
}

}  // namespace lb
