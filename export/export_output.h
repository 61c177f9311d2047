// Where an export goes: standard output, or a file that appears whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lb::exporting {

// To a file, the bytes go to a new temporary file beside it, which commit() syncs and
// renames over the file's name: a failure at any point, or an output dropped without
// commit(), leaves the old file (or none) in place and removes the temporary one. A
// link at the file's name is replaced, never followed. Failures are ExportFailures.
class ExportOutput {
 public:
  static ExportOutput toStandardOutput();
  static ExportOutput toFile(const std::filesystem::path& file);
  ExportOutput(ExportOutput&& other) noexcept;
  ExportOutput& operator=(ExportOutput&&) = delete;
  ~ExportOutput();

  void write(std::string_view bytes);
  void commit();

 private:
  ExportOutput(int fd, std::optional<std::filesystem::path> target, std::string temporary);
  void removeTemporary();

  int fd_ = -1;
  std::optional<std::filesystem::path> target_;  // none: standard output
  std::string temporary_;                        // the temporary file's path, while it exists
};

// Removes the temporary file of the output being written, if any; safe in a signal handler.
void removeTemporaryOnSignal();

}  // namespace lb::exporting
