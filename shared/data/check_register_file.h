// A check register file drive:NAME.LBD: 53-byte records, opened for reading only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/drives.h"
#include "shared/data/check_record.h"

namespace lb {

class CheckRegisterFile {
 public:
  // Opens drive:name.LBD for reading only. Opening for reading makes no file (a
  // missing one reads as empty), so `createdByOpening()` is true only when the
  // drives report that the opening made one; the caller can then remove it again.
  // Errors of the opening (bad name, drive not ready) propagate as LbError.
  static CheckRegisterFile open(Drives& drives, char drive, const std::string& name);

  // Record 1 exists (53 bytes or more) and its category code lies in 1..75.
  bool isRegister();
  // Record n (1..32767, else bad record number 63); past the end it reads as zero
  // bytes. After closeAndForget: bad file number (52).
  CheckRecord read(std::int32_t recordNumber);
  // The same record put into `out` (its strings keep their storage); on a failure
  // `out` is left as it was.
  void readInto(std::int32_t recordNumber, CheckRecord& out);
  // The same record's bytes put into `out` and decoded; on a failure `out` is left as
  // it was.
  void readInto(std::int32_t recordNumber, CheckRecordView& out);
  bool createdByOpening() const { return created_; }
  // Closes the file, removing it when the opening made it; a file that was there
  // before is never removed.
  void closeAndForget();
  DosPath path() const { return path_; }

 private:
  // The record's 53 bytes into `out`.
  void readBytes(std::int32_t recordNumber, std::uint8_t* out);

  CheckRegisterFile(Drives& drives, DosPath path, std::unique_ptr<RandomFile> file, bool created);
  Drives* drives_;
  DosPath path_;
  std::unique_ptr<RandomFile> file_;
  bool created_;
};

}  // namespace lb
