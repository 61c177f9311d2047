// A name's kind of suite file, by its whole name or its extension, ignoring case.
#include "shared/data/suite_file_names.h"

#include <cstddef>

namespace lb {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<SuiteFile> suiteFileOfName(std::string_view name) {
  for (std::string_view support : {"FILEDATE", "ACCTLST", "SPCDESC", "DISKDRVE"}) {
    if (sameIgnoringCase(name, support)) return SuiteFile::SupportFile;
  }
  if (sameIgnoringCase(name, "JMP")) return SuiteFile::JumpTable;
  constexpr struct {
    std::string_view extension;
    SuiteFile kind;
  } kExtensions[] = {{".LBD", SuiteFile::Register}, {".CDE", SuiteFile::CategoryFile}, {".CTD", SuiteFile::TotalsFile}};
  for (const auto& [extension, kind] : kExtensions) {
    if (name.size() > extension.size() && sameIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
      return kind;
    }
  }
  return std::nullopt;
}

}  // namespace lb
