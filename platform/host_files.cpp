// The random and text files of the host drives, over open file descriptors.
#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/file_bytes_buffer.h"
#include "platform/replacing_file.h"

namespace lb {
namespace {

class HostRandomFile : public RandomFile {
 public:
  HostRandomFile(fdio::UniqueFd fd, std::size_t recordLength, bool writable, std::string what, FileCalls& calls)
      : fd_(std::move(fd)),
        recordLength_(recordLength),
        lastIndex_(lastIndexFor(recordLength)),
        writable_(writable),
        what_(std::move(what)),
        calls_(calls) {}

  std::vector<std::uint8_t> read(std::int32_t recordNumber) override {
    std::vector<std::uint8_t> record(recordLength_, 0);
    readInto(recordNumber, record.data());
    return record;
  }

  void readInto(std::int32_t recordNumber, std::uint8_t* out) override {
    checkOpen();
    readAt(offsetOf(recordNumber), out);
  }

  void write(std::int32_t recordNumber, const std::vector<std::uint8_t>& bytes) override {
    checkOpen();
    off_t offset = offsetOf(recordNumber);
    if (bytes.size() != recordLength_) {
      throw LbError(ErrorNumber::IllegalFunctionCall,
                    "record of " + std::to_string(bytes.size()) + " bytes for " + what_);
    }
    if (!writable_) throw LbError(ErrorNumber::BadFileMode, what_ + " is open for reading only");
    // The gap between the old end and the new record gets real zero bytes, so a full
    // disk shows here rather than on some later write into a hole.
    std::uint64_t end = size();
    if (end < static_cast<std::uint64_t>(offset)) {
      static const std::vector<std::uint8_t> zeros(65536, 0);
      std::uint64_t at = end;
      while (at < static_cast<std::uint64_t>(offset)) {
        std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(zeros.size(), static_cast<std::uint64_t>(offset) - at));
        if (int err = fdio::pwriteAll(fd_.get(), zeros.data(), n, static_cast<off_t>(at), calls_)) {
          throwErrno(err, "writing " + what_);
        }
        at += n;
      }
    }
    if (int err = fdio::pwriteAll(fd_.get(), bytes.data(), bytes.size(), offset, calls_)) {
      throwErrno(err, "writing " + what_);
    }
  }

  std::uint64_t size() override {
    checkOpen();
    if (!fd_.valid()) return 0;
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) throwErrno(errno, "examining " + what_);
    return static_cast<std::uint64_t>(st.st_size);
  }

  std::size_t recordLength() const override { return recordLength_; }

  void close() override {
    if (closed_) return;
    closed_ = true;
    cache_.reset();
    if (int err = fd_.close(calls_)) throwErrno(err, "closing " + what_);
  }

 private:
  void checkOpen() const {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " used after close");
  }

  // The last record index whose record ends within an off_t, worked out once: every
  // record read checks against it.
  static std::uint64_t lastIndexFor(std::size_t recordLength) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    return recordLength == 0 ? kMax : (kMax - recordLength) / recordLength;
  }

  off_t offsetOf(std::int32_t recordNumber) const {
    if (recordNumber < 1) {
      throw LbError(ErrorNumber::BadRecordNumber, "record " + std::to_string(recordNumber) + " of " + what_);
    }
    auto index = static_cast<std::uint64_t>(recordNumber - 1);
    if (index > lastIndex_) {
      throw LbError(ErrorNumber::BadRecordNumber,
                    "record " + std::to_string(recordNumber) + " of " + what_ + " is out of reach");
    }
    return static_cast<off_t>(index * recordLength_);
  }

  // A file open for reading only (a register, the accounts, the descriptions) is
  // read again and again: from its second read on, its first bytes are held in
  // memory, read once with plain reads. A file opened to look at one record (the
  // register test) is never held, nor one read in large pieces (the sort engine reads
  // its register so, once through). A file open for writing is always read from the file.
  static constexpr std::uint64_t kCacheBytes = 4u << 20;
  static constexpr std::size_t kLargestCachedRecord = 4096;

  // Record bytes at `offset`; the part past the end of the file reads as zero bytes.
  void readAt(off_t offset, std::uint8_t* out) {
    if (!fd_.valid()) {  // a file that does not exist reads as empty
      std::fill_n(out, recordLength_, std::uint8_t{0});
      return;
    }
    const auto at = static_cast<std::uint64_t>(offset);
    if (!writable_ && recordLength_ <= kLargestCachedRecord && at + recordLength_ <= kCacheBytes && readBefore_) {
      loadCache();
      std::size_t n = 0;
      if (at < cache_.size()) {
        n = std::min<std::size_t>(recordLength_, cache_.size() - static_cast<std::size_t>(at));
        std::copy_n(cache_.data() + at, n, out);
      }
      std::fill(out + n, out + recordLength_, std::uint8_t{0});
      return;
    }
    readBefore_ = true;
    std::size_t got = 0;
    if (int err = fdio::preadFull(fd_.get(), out, recordLength_, offset, &got)) {
      throwErrno(err, "reading " + what_);
    }
    std::fill(out + got, out + recordLength_, std::uint8_t{0});
  }

  // A file that comes out shorter than it was a moment before has been cut by another
  // program while it was read: its bytes are gone, as a failed read's would be.
  void loadCache() {
    if (cache_) return;
    const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(size(), kCacheBytes));
    cache_ = FileBytesBuffer(bytes);
    std::size_t got = 0;
    if (int err = fdio::preadFull(fd_.get(), cache_.data(), bytes, 0, &got)) {
      cache_.reset();
      throwErrno(err, "reading " + what_);
    }
    if (got < bytes) {
      cache_.reset();
      throwErrno(EIO, "reading " + what_ + " (the file shrank while it was read)");
    }
  }

  fdio::UniqueFd fd_;
  std::size_t recordLength_;
  std::uint64_t lastIndex_;
  bool writable_;
  std::string what_;
  FileCalls& calls_;
  bool closed_ = false;
  bool readBefore_ = false;  // a read was made straight from the file
  FileBytesBuffer cache_;    // from the second read: the bytes up to kCacheBytes
};

// Report lines are gathered and written in large pieces. A file that stays goes to its
// temporary file and close() puts it in place; a work file is written where it was
// created and close() only closes it (its reader comes after, in this program or the
// next one, and the file goes again).
class HostTextOutput : public TextOutput {
 public:
  HostTextOutput(ReplacingFile file, std::string what, FileCalls& calls)
      : staying_(std::move(file)), fd_(staying_->fd()), what_(std::move(what)), calls_(calls) {
    buffer_.reserve(kBufferBytes);
  }
  HostTextOutput(fdio::UniqueFd fd, std::string what, FileCalls& calls)
      : work_(std::move(fd)), fd_(work_.get()), what_(std::move(what)), calls_(calls) {
    buffer_.reserve(kBufferBytes);
  }
  // A file that stays and was not closed (a run that goes down) is abandoned: the old
  // file stands. A work file keeps what was written to it.
  ~HostTextOutput() override {
    if (closed_ || staying_) return;
    (void)fdio::writeAll(fd_, buffer_.data(), buffer_.size(), calls_);
    (void)work_.close(calls_);
  }

  void write(std::string_view bytes) override {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " written after close");
    if (buffer_.size() + bytes.size() > kBufferBytes) flush();
    if (bytes.size() >= kBufferBytes) {
      writeOut(bytes.data(), bytes.size());
    } else {
      buffer_.append(bytes);
    }
  }

  // A report line and its line end go into the buffer one after the other: no joined
  // copy of the two for every line.
  void writeLine(std::string_view line) override {
    write(line);
    write("\r\n");
  }

  void close() override { finish(false); }
  void closeIfComplete() override { finish(true); }

 private:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  static constexpr off_t kWritebackBytes = 512 * 1024;

  // Writes the rest and closes; a file that stays is then put in place, even after a
  // failed write unless `onlyComplete`.
  void finish(bool onlyComplete) {
    if (closed_) return;
    closed_ = true;
    int err = fdio::writeAll(fd_, buffer_.data(), buffer_.size(), calls_);
    buffer_.clear();
    if (staying_) {
      if (onlyComplete && (err != 0 || writeErr_ != 0)) {
        staying_->abandon();
        if (err == 0) err = writeErr_;
      } else {
        // Put in place even when the last write failed: a file broken off (a full
        // disk) keeps what reached it, and the failure is still said.
        const int commitErr = staying_->commit();
        if (err == 0) err = commitErr;
      }
    } else {
      const int closeErr = work_.close(calls_);
      if (err == 0) err = closeErr;
    }
    if (err != 0) throwErrno(err, "closing " + what_);
  }

  void flush() {
    writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
  }

  // A file that stays is synced before it is put in place: the disk starts on each
  // stretch of kWritebackBytes as soon as it is written, while the next is made, so that
  // the sync at the end waits only for the last one. Each start costs about the same
  // whatever its length, so the stretches are long.
  void writeOut(const char* bytes, std::size_t size) {
    if (int err = fdio::writeAll(fd_, bytes, size, calls_)) {
      writeErr_ = err;
      throwErrno(err, "writing " + what_);
    }
    written_ += static_cast<off_t>(size);
    if (staying_ && written_ - writebackFrom_ >= kWritebackBytes) {
      calls_.startWriteback(fd_, writebackFrom_, written_ - writebackFrom_);
      writebackFrom_ = written_;
    }
  }

  std::optional<ReplacingFile> staying_;
  fdio::UniqueFd work_;
  int fd_;
  std::string what_;
  FileCalls& calls_;
  std::string buffer_;
  int writeErr_ = 0;         // the errno of a write that failed before close()
  off_t written_ = 0;        // bytes written so far
  off_t writebackFrom_ = 0;  // where the bytes begin that the disk was not yet started on
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<RandomFile> makeHostRandomFile(fdio::UniqueFd fd, std::size_t recordLength, bool writable,
                                               std::string what, FileCalls& calls) {
  return std::make_unique<HostRandomFile>(std::move(fd), recordLength, writable, std::move(what), calls);
}

std::unique_ptr<TextOutput> makeReplacingTextOutput(ReplacingFile file, std::string what, FileCalls& calls) {
  return std::make_unique<HostTextOutput>(std::move(file), std::move(what), calls);
}

std::unique_ptr<TextOutput> makeWorkTextOutput(fdio::UniqueFd fd, std::string what, FileCalls& calls) {
  return std::make_unique<HostTextOutput>(std::move(fd), std::move(what), calls);
}

}  // namespace lb
