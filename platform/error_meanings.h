// The table of the error numbers' meanings: the one source of the plain-words error
// lines, the programs' --help and the manual page.
#pragma once

#include <string_view>

#include "platform/error.h"

namespace lb {

struct ErrorMeaning {
  ErrorNumber number;
  std::string_view name;     // the error's own name: "disk not ready"
  std::string_view meaning;  // what happened, in plain words: "a drive's directory is missing"
};

inline constexpr ErrorMeaning kErrorMeanings[] = {
    {ErrorNumber::IllegalFunctionCall, "illegal function call", "a value out of range was given to an operation"},
    {ErrorNumber::Overflow, "overflow", "a number is too large for its place, such as a record number above 32767"},
    {ErrorNumber::OutOfMemory, "out of memory", "memory ran out, or a line of a file is longer than 64 KiB"},
    {ErrorNumber::DeviceTimeout, "device timeout", "the printer did not answer in time"},
    {ErrorNumber::DeviceFault, "device fault", "the printer failed while it took the report"},
    {ErrorNumber::OutOfPaper, "printer out of paper", "the printer's file has no room left"},
    {ErrorNumber::BadFileNumber, "bad file number", "a file was used after it was closed"},
    {ErrorNumber::FileNotFound, "file not found", "a file or program is not there"},
    {ErrorNumber::BadFileMode, "bad file mode", "a name that must be a file is something else, such as a directory"},
    {ErrorNumber::FileAlreadyOpen, "file already open", "a file is busy"},
    {ErrorNumber::DeviceIoError, "device input/output error", "the disk could not read or write a file"},
    {ErrorNumber::DiskFull, "disk full", "the disk is full"},
    {ErrorNumber::InputPastEnd, "input past end", "a file ends before everything in it was read"},
    {ErrorNumber::BadRecordNumber, "bad record number", "a record number is out of range"},
    {ErrorNumber::BadFileName, "bad file name", "a file name is refused, as it could leave its drive"},
    {ErrorNumber::TooManyFiles, "too many files", "too many files are open"},
    {ErrorNumber::DeviceUnavailable, "device unavailable", "the printer cannot be reached"},
    {ErrorNumber::DiskWriteProtected, "disk write-protected",
     "a file cannot be written: no permission, a read-only disk, or a link at its name"},
    {ErrorNumber::DiskNotReady, "disk not ready", "a drive's directory is missing"},
    {ErrorNumber::DiskMediaError, "disk media error", "the disk is damaged"},
};

// The table's row for `error`; every error number has one.
constexpr const ErrorMeaning& meaningOf(ErrorNumber error) {
  for (const ErrorMeaning& m : kErrorMeanings) {
    if (m.number == error) return m;
  }
  return kErrorMeanings[0];  // not reached: the table holds every number
}

}  // namespace lb
