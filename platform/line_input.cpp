// Line files: the lines of their bytes, and reading them one value at a time.
#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb {
namespace {

class MemoryLineInput : public LineInput {
 public:
  explicit MemoryLineInput(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  std::string readLine() override {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, "line file read after close");
    if (next_ >= lines_.size()) throw LbError(ErrorNumber::InputPastEnd, "input past end");
    return std::move(lines_[next_++]);
  }
  bool atEnd() override { return closed_ || next_ >= lines_.size(); }
  void close() override {
    closed_ = true;
    lines_.clear();
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool closed_ = false;
};

}  // namespace

std::vector<std::string> splitDosLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // bytes of a line not yet ended by CR have been seen
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r') {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    open = true;
    if (c != '\0') line.push_back(c);
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

std::unique_ptr<LineInput> lineInputFromBytes(std::string_view bytes) {
  return std::make_unique<MemoryLineInput>(splitDosLines(bytes));
}

}  // namespace lb
