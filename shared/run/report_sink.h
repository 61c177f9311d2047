// Where report lines go: the report file or the printer. Lines end with CR LF.
#pragma once

#include <memory>
#include <string_view>

#include "platform/drives.h"

namespace lb {

class ReportSink {
 public:
  explicit ReportSink(std::unique_ptr<TextOutput> out) : out_(std::move(out)) {}

  // Text on the current line.
  void write(std::string_view text);
  // Ends the line.
  void endLine();
  // text, then the line end.
  void line(std::string_view text);
  // Flushes, syncs and closes; the report is then complete on the disk.
  void close();

 private:
  std::unique_ptr<TextOutput> out_;
};

}  // namespace lb
