// Reading the register's records in the order the sort engine wrote to NEWSORT.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/drives.h"
#include "shared/data/check_register_file.h"

namespace lb {

// The record a NEWSORT line names: its leading number (blanks skipped), rounded to a
// whole number half away from zero. Below 1 (a line without a number reads as 0):
// bad record number (63); above 32,767: overflow (6).
std::int32_t listedRecordNumber(std::string_view line);

class SortedRecords {
 public:
  SortedRecords(std::unique_ptr<LineInput> newsort, CheckRegisterFile& checks)
      : newsort_(std::move(newsort)), checks_(&checks) {}

  // The next NEWSORT line's leading number (blanks skipped, rounded to a whole
  // number) names the record to read. NEWSORT at its end: input past end (62);
  // a number below 1: bad record number (63); above 32,767: overflow (6). The
  // record is put into `out`; on a failure `out` is left as it was.
  void readNextSorted(CheckRecordView& out);

 private:
  std::unique_ptr<LineInput> newsort_;
  CheckRegisterFile* checks_;
};

}  // namespace lb
