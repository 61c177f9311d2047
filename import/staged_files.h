// The files of an import written in two phases: every one beside its name first, then all put in place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_output.h"

namespace lb::importing {

class StagedFiles {
 public:
  // Writes the bytes under a temporary name beside `target`; a failure (a full or
  // read-only drive) is an ExportFailure, and every file staged so far is dropped.
  void stage(const std::filesystem::path& target, std::string_view bytes);
  // Syncs and renames each staged file over its name, in the order staged.
  void commitAll();

 private:
  std::vector<exporting::ExportOutput> outputs_;
};

}  // namespace lb::importing
