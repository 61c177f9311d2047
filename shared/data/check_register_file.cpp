// A check register file opened for reading: the register test and reading records.
#include "shared/data/check_register_file.h"

#include <utility>

#include "platform/error.h"

namespace lb {
namespace {

// Opens a register through the drives and reads its records by number, first as raw bytes and then
// decoded. Both forms of readInto, and read and isRegister through them, rely on readBytes to
// check the number and the open file. Once closeAndForget has run, the object can no longer read.
constexpr std::int32_t kLastRecordNumber = 32767;
constexpr int kLastRegisterCategory = 75;

}  // namespace

// The drives are kept by pointer for a later removal, so they must outlive this object.
CheckRegisterFile::CheckRegisterFile(Drives& drives, DosPath path, std::unique_ptr<RandomFile> file, bool created)
    : drives_(&drives), path_(std::move(path)), file_(std::move(file)), created_(created) {}

CheckRegisterFile CheckRegisterFile::open(Drives& drives, char drive, const std::string& name) {
  DosPath path{drive, name + ".LBD"};
  bool created = false;
  auto file = drives.openRandom(path, kCheckRecordLength, RandomAccess::ReadOnly, &created);
  return CheckRegisterFile(drives, std::move(path), std::move(file), created);
}

bool CheckRegisterFile::isRegister() {
  // Tested before reading, so a closed or empty file, or one of 52 bytes, answers false without a
  // throw.
  if (!file_ || file_->size() < kCheckRecordLength) return false;
  const std::int16_t category = read(1).categoryCode;
  return category >= 1 && category <= kLastRegisterCategory;
}

CheckRecord CheckRegisterFile::read(std::int32_t recordNumber) {
  CheckRecord record;
  readInto(recordNumber, record);
  return record;
}

void CheckRegisterFile::readBytes(std::int32_t recordNumber, std::uint8_t* out) {
  // The number is checked before the file, so record 0 of a closed register reports a bad record
  // number.
  if (recordNumber < 1 || recordNumber > kLastRecordNumber) {
    throw LbError(ErrorNumber::BadRecordNumber, "check record " + std::to_string(recordNumber) + " of " + path_.name);
  }
  if (!file_) throw LbError(ErrorNumber::BadFileNumber, path_.name + " is closed");
  file_->readInto(recordNumber, out);
}

void CheckRegisterFile::readInto(std::int32_t recordNumber, CheckRecord& out) {
  // The record lands in a buffer on the stack: one read of the file, no vector.
  std::uint8_t bytes[kCheckRecordLength];
  readBytes(recordNumber, bytes);
  CheckRecord::decodeInto(bytes, out);
}

void CheckRegisterFile::readInto(std::int32_t recordNumber, CheckRecordView& out) {
  std::uint8_t bytes[kCheckRecordLength];
  readBytes(recordNumber, bytes);
  // Reading straight into the view's own bytes could leave them out of step with its decoded
  // numbers if the read failed.
  out.assign(bytes);
}

void CheckRegisterFile::closeAndForget() {
  if (file_) {
    file_->close();
    file_.reset();
  }
  if (created_) {
    // Cleared before the removal, so a remove that throws is not tried again by a second call.
    created_ = false;
    drives_->remove(path_);
  }
}

}  // namespace lb
