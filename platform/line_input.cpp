// Line files: the lines of their bytes, and reading them one value at a time.
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/drives.h"
#include "platform/error.h"
#include "platform/host_files.h"

namespace lb {
namespace {

// Lines are read from a window of the file's bytes that is refilled as it is used
// up, so a file of any size costs one buffer: a reader reads as many lines as it
// needs (one of DISKDRVE, 213 of a category file) and no more. The lines are those
// splitDosLines gives: one ends at CR (an LF right after it is skipped), NUL bytes
// are dropped, and bytes after the last CR make one more line. A line of more than
// kLongestLine bytes is refused as out of memory: no file the programs read holds
// one, and a broken file must not take the machine's memory.
class BufferedLineInput : public LineInput {
 public:
  // From a file (`fd` valid) or from `bytes` alone.
  BufferedLineInput(fdio::UniqueFd fd, std::string what, std::string bytes)
      : fd_(std::move(fd)), what_(std::move(what)), buffer_(std::move(bytes)), ended_(!fd_.valid()) {}

  std::string readLine() override { return std::string(readLineView()); }

  std::string_view readLineView() override {
    // Most lines (every line of NEWSORT) lie whole in the buffer, the byte after their
    // CR too, and hold no NUL: seen where they lie.
    const char* const begin = buffer_.data() + next_;
    const char* const end = buffer_.data() + buffer_.size();
    const char* const at = crOrNul(begin, end);
    if (end - at >= 2 && *at == '\r' && static_cast<std::size_t>(at - begin) <= kLongestLine) {
      next_ += static_cast<std::size_t>(at - begin) + (at[1] == '\n' ? 2 : 1);
      return {begin, at};
    }
    readLineAcrossTheBuffer();
    return line_;
  }

  bool atEnd() override { return closed_ || !fillAtLeast(1); }

  void close() override {
    closed_ = true;
    std::string().swap(buffer_);
    std::string().swap(line_);
    next_ = 0;
    (void)fd_.close();
  }

 private:
  static constexpr std::size_t kLongestLine = 64 * 1024;
  static constexpr std::size_t kChunk = 64 * 1024;

  // The first CR or NUL from `at` on, or `end`: eight bytes at a time where the
  // machine is little-endian (a byte is CR or NUL where it, or it XOR CR, is zero).
  static const char* crOrNul(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
      constexpr std::uint64_t kOnes = 0x0101010101010101u;
      constexpr std::uint64_t kHighs = 0x8080808080808080u;
      for (; end - at >= 8; at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        const std::uint64_t crs = bytes ^ (kOnes * '\r');
        // The lowest flagged byte is the first zero byte (higher flags may be false).
        const std::uint64_t zero = ((bytes - kOnes) & ~bytes) | ((crs - kOnes) & ~crs);
        if (const std::uint64_t found = zero & kHighs; found != 0) return at + std::countr_zero(found) / 8;
      }
    }
    while (at != end && *at != '\r' && *at != '\0') ++at;
    return at;
  }

  // A line that ends past the buffer, holds a NUL or ends the file, read into line_
  // as the buffer is refilled.
  void readLineAcrossTheBuffer() {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " read after close");
    if (!fillAtLeast(1)) throw LbError(ErrorNumber::InputPastEnd, "input past end of " + what_);
    std::string& line = line_;
    line.clear();
    scanned_ = 0;
    for (;;) {
      // The line's end and whether it holds a NUL, in one pass: lines are short (a
      // record number), and a library search for each costs more than the scan.
      const char* const begin = buffer_.data() + next_;
      const char* const end = buffer_.data() + buffer_.size();
      const char* at = begin;
      bool nul = false;
      for (; at != end && *at != '\r'; ++at) nul = nul || *at == '\0';
      const auto length = static_cast<std::size_t>(at - begin);
      scanned_ += length;
      if (scanned_ > kLongestLine) {
        throw LbError(ErrorNumber::OutOfMemory,
                      "a line of " + what_ + " is longer than " + std::to_string(kLongestLine) + " bytes");
      }
      const std::size_t kept = line.size();
      line.append(begin, length);
      if (nul) line.erase(std::remove(line.begin() + static_cast<std::ptrdiff_t>(kept), line.end(), '\0'), line.end());
      next_ += length;
      if (at != end) {
        ++next_;  // the CR
        if (fillAtLeast(1) && buffer_[next_] == '\n') ++next_;
        break;
      }
      if (!fillAtLeast(1)) break;  // the last line, without a CR
    }
  }

  // True when at least `n` unread bytes are in the buffer (reading more as needed).
  bool fillAtLeast(std::size_t n) {
    while (buffer_.size() - next_ < n) {
      if (ended_) return false;
      if (next_ > 0) {  // what was read goes; the unread rest moves to the front
        buffer_.erase(0, next_);
        next_ = 0;
      }
      const std::size_t used = buffer_.size();
      buffer_.resize(used + kChunk);
      ssize_t got;
      do {
        got = ::read(fd_.get(), buffer_.data() + used, kChunk);
      } while (got < 0 && errno == EINTR);
      const int err = errno;
      buffer_.resize(used + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
      if (got < 0) throwErrno(err, "reading " + what_);
      if (got == 0) ended_ = true;
    }
    return true;
  }

  fdio::UniqueFd fd_;
  std::string what_;
  std::string buffer_;
  std::string line_;         // the last line read across the buffer
  std::size_t next_ = 0;     // the first unread byte of buffer_
  std::size_t scanned_ = 0;  // bytes of the line being read, so far
  bool ended_;               // the file has no bytes beyond buffer_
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

std::unique_ptr<LineInput> lineInputFromBytes(std::string_view bytes) { return lineInputOverBytes(std::string(bytes)); }

std::unique_ptr<LineInput> lineInputOverBytes(std::string bytes) {
  return std::make_unique<BufferedLineInput>(fdio::UniqueFd(), "line file", std::move(bytes));
}

std::unique_ptr<LineInput> lineInputOverFile(fdio::UniqueFd fd, std::string what) {
  return std::make_unique<BufferedLineInput>(std::move(fd), std::move(what), std::string());
}

}  // namespace lb
