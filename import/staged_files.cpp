// Staged files on the export layer's whole-or-nothing output.
#include "import/staged_files.h"

namespace lb::importing {

void StagedFiles::stage(const std::filesystem::path& target, std::string_view bytes) {
  exporting::ExportOutput output = exporting::ExportOutput::toFile(target);
  output.write(bytes);
  outputs_.push_back(std::move(output));
}

void StagedFiles::commitAll() {
  for (exporting::ExportOutput& output : outputs_) output.commit();
  outputs_.clear();
}

}  // namespace lb::importing
