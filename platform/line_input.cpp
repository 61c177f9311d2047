// Line files: the lines of their bytes, and reading them one value at a time.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"

namespace lb {
namespace {

// The file's bytes kept whole; each readLine finds the next CR, so no line is made
// before it is asked for. The lines are those splitDosLines gives: one ends at CR
// (an LF right after it is skipped), NUL bytes are dropped, and bytes after the last
// CR make one more line. So a line remains exactly while unread bytes remain.
class BytesLineInput : public LineInput {
 public:
  explicit BytesLineInput(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string readLine() override {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, "line file read after close");
    if (next_ >= bytes_.size()) throw LbError(ErrorNumber::InputPastEnd, "input past end");
    // The line's end and whether it holds a NUL, in one pass: lines are short (a
    // record number), and a library search for each costs more than the scan.
    const char* const begin = bytes_.data() + next_;
    const char* const end = bytes_.data() + bytes_.size();
    const char* at = begin;
    bool nul = false;
    for (; at != end && *at != '\r'; ++at) nul = nul || *at == '\0';
    const bool ended = at != end;
    const auto length = static_cast<std::size_t>(at - begin);
    std::string line(begin, length);
    if (nul) line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
    next_ += length;
    if (ended) {
      ++next_;  // the CR
      if (next_ < bytes_.size() && bytes_[next_] == '\n') ++next_;
    }
    return line;
  }
  bool atEnd() override { return closed_ || next_ >= bytes_.size(); }
  void close() override {
    closed_ = true;
    std::string().swap(bytes_);
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;  // the first byte not yet read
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
  return lineInputOverBytes(std::string(bytes));
}

std::unique_ptr<LineInput> lineInputOverBytes(std::string bytes) {
  return std::make_unique<BytesLineInput>(std::move(bytes));
}

}  // namespace lb
