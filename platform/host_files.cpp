// The random and text files of the host drives, over open file descriptors.
#include "platform/host_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/error.h"

namespace lb {
namespace {

class HostRandomFile : public RandomFile {
 public:
  HostRandomFile(fdio::UniqueFd fd, std::size_t recordLength, bool writable, std::string what)
      : fd_(std::move(fd)), recordLength_(recordLength), writable_(writable), what_(std::move(what)) {}

  std::vector<std::uint8_t> read(std::int32_t recordNumber) override {
    checkOpen();
    off_t offset = offsetOf(recordNumber);
    std::vector<std::uint8_t> record(recordLength_, 0);
    if (!fd_.valid()) return record;  // a file that does not exist reads as empty
    std::size_t got = 0;
    if (int err = fdio::preadFull(fd_.get(), record.data(), record.size(), offset, &got)) {
      throwErrno(err, "reading " + what_);
    }
    return record;  // the part past the end stays zero bytes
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
    if (int err = fd_.close()) throwErrno(err, "closing " + what_);
  }

 private:
  void checkOpen() const {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " used after close");
  }

  off_t offsetOf(std::int32_t recordNumber) const {
    if (recordNumber < 1) {
      throw LbError(ErrorNumber::BadRecordNumber,
                    "record " + std::to_string(recordNumber) + " of " + what_);
    }
    auto index = static_cast<std::uint64_t>(recordNumber - 1);
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    if (index > (kMax - recordLength_) / recordLength_) {
      throw LbError(ErrorNumber::BadRecordNumber,
                    "record " + std::to_string(recordNumber) + " of " + what_ + " is out of reach");
    }
    return static_cast<off_t>(index * recordLength_);
  }

  fdio::UniqueFd fd_;
  std::size_t recordLength_;
  bool writable_;
  std::string what_;
  bool closed_ = false;
};

class HostTextOutput : public TextOutput {
 public:
  HostTextOutput(fdio::UniqueFd fd, std::string what) : fd_(std::move(fd)), what_(std::move(what)) {}
  ~HostTextOutput() override { (void)fd_.close(); }

  void write(std::string_view bytes) override {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, what_ + " written after close");
    if (int err = fdio::writeAll(fd_.get(), bytes.data(), bytes.size())) {
      throwErrno(err, "writing " + what_);
    }
  }

  void close() override {
    if (closed_) return;
    closed_ = true;
    int err = 0;
    while (::fsync(fd_.get()) != 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    int closeErr = fd_.close();
    if (err == 0) err = closeErr;
    if (err != 0) throwErrno(err, "closing " + what_);
  }

 private:
  fdio::UniqueFd fd_;
  std::string what_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<RandomFile> makeHostRandomFile(fdio::UniqueFd fd, std::size_t recordLength,
                                               bool writable, std::string what) {
  return std::make_unique<HostRandomFile>(std::move(fd), recordLength, writable, std::move(what));
}

std::unique_ptr<TextOutput> makeHostTextOutput(fdio::UniqueFd fd, std::string what) {
  return std::make_unique<HostTextOutput>(std::move(fd), std::move(what));
}

}  // namespace lb
