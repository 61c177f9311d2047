// Fixed-length records read from and written to a string held in memory.
#include "platform/memory_random_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/error.h"

namespace lb {
namespace {

// Reads and writes go straight to the caller's string: offsetOf() turns a record number into a
// byte offset, and refuses a closed file on the way. Nothing is buffered, so a write shows in the
// string at once and close() only sets a flag. recordLength() still answers after close.
class MemoryRandomFile : public RandomFile {
 public:
  MemoryRandomFile(std::string& bytes, std::size_t recordLength) : bytes_(bytes), recordLength_(recordLength) {}

  std::vector<std::uint8_t> read(std::int32_t recordNumber) override {
    const std::size_t at = offsetOf(recordNumber);
    std::vector<std::uint8_t> record(recordLength_, 0);
    // Without this test the subtraction below would wrap for a record past the end. With length 4
    // and 6 bytes held, record 2 gets bytes 4 and 5, then two zeros.
    if (at < bytes_.size()) {
      const std::size_t n = std::min(recordLength_, bytes_.size() - at);
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), n, record.begin());
    }
    return record;
  }

  void write(std::int32_t recordNumber, const std::vector<std::uint8_t>& bytes) override {
    // Both checks come before the resize, so a refused write leaves the string unchanged.
    const std::size_t at = offsetOf(recordNumber);
    if (bytes.size() != recordLength_) {
      throw LbError(ErrorNumber::IllegalFunctionCall, "record of " + std::to_string(bytes.size()) + " bytes");
    }
    if (bytes_.size() < at + recordLength_) bytes_.resize(at + recordLength_, '\0');
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }

  std::uint64_t size() override {
    checkOpen();
    return bytes_.size();
  }

  std::size_t recordLength() const override { return recordLength_; }

  void close() override { closed_ = true; }

 private:
  void checkOpen() const {
    if (closed_) throw LbError(ErrorNumber::BadFileNumber, "a file used after close");
  }

  std::size_t offsetOf(std::int32_t recordNumber) const {
    checkOpen();
    if (recordNumber < 1) throw LbError(ErrorNumber::BadRecordNumber, "record " + std::to_string(recordNumber));
    // Widened before multiplying, so the product is not limited to 32 bits.
    return static_cast<std::size_t>(recordNumber - 1) * recordLength_;
  }

  std::string& bytes_;
  std::size_t recordLength_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<RandomFile> randomFileOverBytes(std::string& bytes, std::size_t recordLength) {
  // With length 0 every record would start at offset 0.
  if (recordLength == 0) throw LbError(ErrorNumber::IllegalFunctionCall, "record length 0");
  return std::make_unique<MemoryRandomFile>(bytes, recordLength);
}

}  // namespace lb
