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
#include <utility>
#include <vector>

#include "platform/background_writer.h"
#include "platform/error.h"
#include "platform/mapped_bytes.h"

namespace lb {
namespace {

class HostRandomFile : public RandomFile {
 public:
  HostRandomFile(fdio::UniqueFd fd, std::size_t recordLength, bool writable, std::string what)
      : fd_(std::move(fd)),
        recordLength_(recordLength),
        lastIndex_(lastIndexFor(recordLength)),
        writable_(writable),
        what_(std::move(what)) {}

  std::vector<std::uint8_t> read(std::int32_t recordNumber) override {
    checkOpen();
    const off_t offset = offsetOf(recordNumber);
    std::vector<std::uint8_t> record(recordLength_, 0);
    readAt(offset, record.data());
    return record;
  }

  void readInto(std::int32_t recordNumber, std::uint8_t* out) override {
    checkOpen();
    const off_t offset = offsetOf(recordNumber);
    // A report reads every record of its register: a whole record in the mapping is
    // copied straight out.
    const auto at = static_cast<std::uint64_t>(offset);
    if (cacheLoaded_ && at + recordLength_ <= mapped_.size()) {
      if (!mapped_.copyOut(static_cast<std::size_t>(at), recordLength_, out)) failShrunk();
      return;
    }
    readAt(offset, out);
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
        std::size_t n = static_cast<std::size_t>(
            std::min<std::uint64_t>(zeros.size(), static_cast<std::uint64_t>(offset) - at));
        if (int err = fdio::pwriteAll(fd_.get(), zeros.data(), n, static_cast<off_t>(at))) {
          throwErrno(err, "writing " + what_);
        }
        at += n;
      }
    }
    if (int err = fdio::pwriteAll(fd_.get(), bytes.data(), bytes.size(), offset)) {
      throwErrno(err, "writing " + what_);
    }
    updateCache(static_cast<std::uint64_t>(offset), bytes);
  }

  std::uint64_t size() override {
    checkOpen();
    if (!fd_.valid()) return 0;
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) throwErrno(errno, "examining " + what_);
    return static_cast<std::uint64_t>(st.st_size);
  }

  std::size_t recordLength() const override { return recordLength_; }

  std::span<const std::uint8_t> view() override {
    checkOpen();
    if (writable_ || !fd_.valid()) return {};
    loadCache();
    return {mapped_.data(), mapped_.size()};
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    mapped_.reset();
    if (int err = fd_.close()) throwErrno(err, "closing " + what_);
  }

 private:
  // The file shrank under the mapping (another program cut it): the bytes are gone,
  // as a failed read's would be.
  [[noreturn]] void failShrunk() const {
    throwErrno(EIO, "reading " + what_ + " (the file shrank while it was open)");
  }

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
      throw LbError(ErrorNumber::BadRecordNumber,
                    "record " + std::to_string(recordNumber) + " of " + what_);
    }
    auto index = static_cast<std::uint64_t>(recordNumber - 1);
    if (index > lastIndex_) {
      throw LbError(ErrorNumber::BadRecordNumber,
                    "record " + std::to_string(recordNumber) + " of " + what_ + " is out of reach");
    }
    return static_cast<off_t>(index * recordLength_);
  }

  // The first bytes of the file are held once and records are served from memory:
  // a report reads every record of its register, and accounts and descriptions
  // again and again. A file open for reading only is mapped (the page cache's own
  // pages, nothing copied); one open for writing, or one that cannot be mapped, is
  // copied into a cache of this program's, which its writes go through (only this
  // program writes the file while it is open). The first read of a file is made
  // straight from the file, and only a second one maps or loads it: a file opened to
  // look at one record (the register test) is never held at all.
  static constexpr std::uint64_t kCacheBytes = 4u << 20;

  // Record bytes at `offset`; the part past the end of the file reads as zero bytes.
  void readAt(off_t offset, std::uint8_t* out) {
    if (!fd_.valid()) {  // a file that does not exist reads as empty
      std::fill_n(out, recordLength_, std::uint8_t{0});
      return;
    }
    const auto at = static_cast<std::uint64_t>(offset);
    if (at + recordLength_ <= kCacheBytes && (cacheLoaded_ || readBefore_)) {
      loadCache();
      std::size_t n = 0;
      if (!mapped_.empty()) {
        if (at < mapped_.size()) {
          n = std::min<std::size_t>(recordLength_, mapped_.size() - static_cast<std::size_t>(at));
          if (!mapped_.copyOut(static_cast<std::size_t>(at), n, out)) failShrunk();
        }
      } else if (at < cacheSize_) {
        n = std::min<std::size_t>(recordLength_, cacheSize_ - static_cast<std::size_t>(at));
        std::copy_n(cache_.get() + at, n, out);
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

  void loadCache() {
    if (cacheLoaded_) return;
    const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(size(), kCacheBytes));
    if (!writable_) {
      mapped_ = MappedBytes::map(fd_.get(), bytes);
      if (!mapped_.empty()) {
        cacheLoaded_ = true;
        return;
      }
    }
    reserveCache(bytes, false);
    std::size_t got = 0;
    if (int err = fdio::preadFull(fd_.get(), cache_.get(), bytes, 0, &got)) {
      throwErrno(err, "reading " + what_);
    }
    cacheSize_ = got;  // past what was read, the file reads as zero bytes
    cacheLoaded_ = true;
  }

  // Room for `bytes` cached bytes; the buffer is not cleared, since what is read or
  // written into it is all that is ever served from it. `keep`: the cached bytes
  // stay. Growth is geometric, so records appended one by one are not copied again
  // and again.
  void reserveCache(std::size_t bytes, bool keep) {
    if (bytes <= cacheCapacity_) return;
    const std::size_t capacity =
        keep ? std::min<std::size_t>(std::max(bytes, cacheCapacity_ * 2), kCacheBytes) : bytes;
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (keep) std::copy_n(cache_.get(), cacheSize_, grown.get());
    cache_ = std::move(grown);
    cacheCapacity_ = capacity;
  }

  void updateCache(std::uint64_t offset, const std::vector<std::uint8_t>& bytes) {
    if (!cacheLoaded_) return;
    const std::uint64_t end = offset + bytes.size();
    if (end > kCacheBytes) {
      cacheLoaded_ = false;  // read afresh on the next read
      return;
    }
    const auto from = static_cast<std::size_t>(offset);
    const auto to = static_cast<std::size_t>(end);
    if (to > cacheSize_) {
      reserveCache(to, true);
      if (from > cacheSize_) std::fill(cache_.get() + cacheSize_, cache_.get() + from, std::uint8_t{0});
      cacheSize_ = to;
    }
    std::copy(bytes.begin(), bytes.end(), cache_.get() + from);
  }

  fdio::UniqueFd fd_;
  std::size_t recordLength_;
  std::uint64_t lastIndex_;
  bool writable_;
  std::string what_;
  bool closed_ = false;
  bool readBefore_ = false;  // a read was made straight from the file
  bool cacheLoaded_ = false;
  MappedBytes mapped_;                     // a file open for reading only: its bytes up to kCacheBytes
  std::unique_ptr<std::uint8_t[]> cache_;  // otherwise the file's bytes up to kCacheBytes
  std::size_t cacheSize_ = 0;               // of them, the ones cached
  std::size_t cacheCapacity_ = 0;
};

class HostTextOutput : public TextOutput {
 public:
  HostTextOutput(fdio::UniqueFd fd, std::string what, std::filesystem::path directory, bool replacing)
      : fd_(std::move(fd)),
        what_(std::move(what)),
        directory_(std::move(directory)) {
    buffer_.reserve(kBufferBytes);
    if (replacing) {
      oldSize_ = oldSize(fd_.get());
      truncatePending_ = oldSize_ > 0;
      // Cutting a long old file off takes milliseconds: it starts at once, while the
      // first lines are being made.
      if (oldSize_ > kBufferBytes) startWriter();
    }
  }
  // A file left open (a report broken off by an error) keeps what was written to it.
  ~HostTextOutput() override {
    if (!closed_) {
      if (writer_) {
        if (!buffer_.empty()) (void)writer_->handOver(buffer_);
        (void)writer_->finish();
      } else {
        (void)writePlain(buffer_.data(), buffer_.size());
      }
    }
    writer_.reset();
    (void)fd_.close();
  }

  void write(std::string_view bytes) override {
    checkWritable();
    if (buffer_.size() + bytes.size() > kBufferBytes) handOverBuffer();
    if (bytes.size() >= kBufferBytes) {
      writeWhole(bytes);
      return;
    }
    buffer_.append(bytes);
  }

  void writeLine(std::string_view line) override {
    // write() of the line and its end, as one piece of line.size() + 2 bytes.
    const std::size_t size = line.size() + 2;
    checkWritable();
    if (buffer_.size() + size > kBufferBytes) handOverBuffer();
    if (size >= kBufferBytes) {
      std::string ended(line);
      ended.append("\r\n");
      writeWhole(ended);
      return;
    }
    buffer_.append(line);
    buffer_.push_back('\r');
    buffer_.push_back('\n');
  }

  void awaitWrites() override {
    checkWritable();
    if (writer_) {
      if (int err = writer_->drain()) throwErrno(err, "writing " + what_);
    }
  }

  void close() override { finish(true); }
  void closeUnsynced() override { finish(false); }

 private:
  // Report lines are gathered and written in large pieces; close() writes the rest
  // and syncs, so the file is complete on the disk before anyone says so.
  static constexpr std::size_t kBufferBytes = 64 * 1024;

  // A short output (the sort request, the swap file, a totals file, a list written in
  // one piece) is written by this thread, with no thread of its own. Once a second
  // full buffer must go while more is coming (a report), or a long old file is to be
  // cut off, a writer thread takes the cut, the writes and the syncs along the way
  // off the thread that makes the lines: cutting a long old report off and waiting
  // for the disk are the slowest steps of a report.

  // The bytes the file holds before it is written; when in doubt, many.
  static std::uint64_t oldSize(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(st.st_size);
  }

  // A failure the writer thread met is said when the next buffer is handed over, and
  // at every later one, at the wait for the writes and at close: nothing more
  // reaches the file.
  void checkWritable() {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " written after close");
  }

  void startWriter() {
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>(fd_.get(), std::exchange(truncatePending_, false));
  }

  // The full buffer goes out: the first one straight to the file, every later one to
  // the writer thread, started now if need be.
  void handOverBuffer() {
    if (buffer_.empty()) return;
    if (!writer_ && !wroteBuffer_) {
      wroteBuffer_ = true;
      const int err = writePlain(buffer_.data(), buffer_.size());
      buffer_.clear();
      if (err != 0) throwErrno(err, "writing " + what_);
      return;
    }
    startWriter();
    const int err = writer_->handOver(buffer_);
    if (buffer_.capacity() < kBufferBytes) buffer_.reserve(kBufferBytes);
    if (err != 0) throwErrno(err, "writing " + what_);
  }

  // A piece of at least a buffer's size, after what the buffer holds (empty by now):
  // straight to the file when nothing went before it, else through the writer.
  void writeWhole(std::string_view piece) {
    if (!writer_) {
      if (int err = writePlain(piece.data(), piece.size())) throwErrno(err, "writing " + what_);
      return;
    }
    std::string copy(piece);
    if (int err = writer_->handOver(copy)) throwErrno(err, "writing " + what_);
  }

  // The plain path: the old bytes go first (once), then the bytes. 0 or an errno.
  int writePlain(const char* bytes, std::size_t size) {
    if (truncatePending_) {
      if (int err = fdio::truncateTo(fd_.get(), 0)) return err;
      truncatePending_ = false;
    }
    return fdio::writeAll(fd_.get(), bytes, size);
  }

  // A work file (the sort request) is written whole over its old bytes and then cut
  // to its length: freeing the old blocks and taking new ones costs far more than the
  // write (the request is mostly the same as the last one, byte for byte). No one
  // reads a work file before it is closed; its reader comes after.
  int writeOver(const char* bytes, std::size_t size) {
    if (int err = fdio::writeAll(fd_.get(), bytes, size)) return err;
    truncatePending_ = false;
    if (oldSize_ <= size) return 0;
    return fdio::truncateTo(fd_.get(), static_cast<off_t>(size));
  }

  void finish(bool sync) {
    if (closed_) return;
    closed_ = true;
    int err = 0;
    bool synced = false;
    if (writer_) {
      // The rest goes after the rest; the writer's failure, if it met one, is said
      // (again) here, and what was written before it stays in the file.
      if (!buffer_.empty()) err = writer_->handOver(buffer_);
      const int writerErr = writer_->finishWrites();
      if (err == 0) err = writerErr;
      if (err != 0) {
        writer_.reset();
        (void)fd_.close();
        throwErrno(err, "writing " + what_);
      }
      // The file's own sync goes beside a sync the writer may still have under way;
      // a failure that one met is the file's too (the kernel tells it only once).
      if (sync) err = fdio::sync(fd_.get());
      const int syncerErr = writer_->finish();
      writer_.reset();
      if (err == 0) err = syncerErr;
      synced = true;
    } else if (!sync && truncatePending_ && !wroteBuffer_) {
      err = writeOver(buffer_.data(), buffer_.size());
    } else {
      err = writePlain(buffer_.data(), buffer_.size());
    }
    if (sync && !synced && err == 0) err = fdio::sync(fd_.get());
    int closeErr = fd_.close();
    if (err == 0) err = closeErr;
    if (err == 0 && sync) err = syncDirectory();
    if (err != 0) throwErrno(err, "closing " + what_);
  }

  // The directory entry of a new (or replaced) file lives in its directory, which is
  // synced in turn. A file system that cannot sync a directory (EINVAL) keeps the
  // entry as well as it can.
  int syncDirectory() {
    if (directory_.empty()) return 0;
    const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    fdio::UniqueFd dir(fd);
    if (int err = fdio::sync(dir.get())) return err == EINVAL ? 0 : err;
    return dir.close();
  }

  fdio::UniqueFd fd_;
  std::string what_;
  std::filesystem::path directory_;
  std::uint64_t oldSize_ = 0;     // bytes in the replaced file when it was opened
  bool truncatePending_ = false;  // the old bytes of the replaced file are still there
  std::string buffer_;
  std::unique_ptr<BackgroundWriter> writer_;  // once the output holds more than a buffer
  bool wroteBuffer_ = false;                  // a full buffer went straight to the file
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<RandomFile> makeHostRandomFile(fdio::UniqueFd fd, std::size_t recordLength,
                                               bool writable, std::string what) {
  return std::make_unique<HostRandomFile>(std::move(fd), recordLength, writable, std::move(what));
}

std::unique_ptr<TextOutput> makeHostTextOutput(fdio::UniqueFd fd, std::string what,
                                               std::filesystem::path directory, bool replacing) {
  return std::make_unique<HostTextOutput>(std::move(fd), std::move(what), std::move(directory), replacing);
}

}  // namespace lb
