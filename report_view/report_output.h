// Where lbreport writes: standard output, a stream, or a file written whole beside its name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/replacing_file.h"

namespace lb::report_view {

// A name the suite reads (a register, category or totals file, FILEDATE, ACCTLST,
// SPCDESC, JMP or DISKDRVE, in any case) is never an output: true for such a name.
bool isSuiteFileName(std::string_view name);

class ReportOutput {
 public:
  static ReportOutput toStandardOutput();
  // A regular file (or a new name) is written to a temporary file beside it and renamed
  // over it by commit(), whatever stood at the name replaced as a name; a FIFO or a
  // device is written as a stream. Refused (ReportViewFailure) when the name, or the file
  // a link at it leads to, is one the suite reads, when it is the report being read, or
  // when it is a directory. The temporary file is removed when a signal ends the program.
  static ReportOutput toFile(const std::filesystem::path& file, const std::filesystem::path& report);

  ReportOutput(ReportOutput&& other) noexcept;
  ReportOutput& operator=(ReportOutput&&) = delete;
  ~ReportOutput();

  int fd() const;
  void write(std::string_view bytes);
  // The file put in place (nothing for standard output or a stream).
  void commit();

 private:
  ReportOutput(int fd, std::string shown) : fd_(fd), shown_(std::move(shown)) {}

  int fd_ = -1;
  std::string shown_;  // "cannot write FILE", the start of a failure's words
  bool ownsFd_ = false;
  std::optional<ReplacingFile> file_;
};

}  // namespace lb::report_view
