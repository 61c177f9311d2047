// Errors of the drives in words, with the system's error number.
#include "export/failure_text.h"

namespace lb::exporting {
namespace {

// Turns a drive error into the line shown to the user: failureText() takes the phrase from here
// and adds the number and the error's own detail. The phrases are string literals, so the pointer
// stays valid for the whole run and nobody frees it.
const char* words(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::FileNotFound: return "file not found";
    case ErrorNumber::BadFileNumber: return "bad file number";
    case ErrorNumber::BadFileMode: return "bad file mode";
    case ErrorNumber::DiskFull: return "disk full";
    case ErrorNumber::DiskWriteProtected: return "disk write-protected";
    case ErrorNumber::BadFileName: return "bad file name";
    case ErrorNumber::DiskNotReady: return "disk not ready";
    case ErrorNumber::DeviceIoError: return "device I/O error";
    case ErrorNumber::DiskMediaError: return "disk media error";
    case ErrorNumber::InputPastEnd: return "input past end";
    case ErrorNumber::BadRecordNumber: return "bad record number";
    case ErrorNumber::TooManyFiles: return "too many files";
    case ErrorNumber::OutOfMemory: return "out of memory";
    // A number without a case of its own ends here, so the line reads "error (error N): ..." and N
    // tells which error it was.
    default: return "error";
  }
}

}  // namespace

std::string failureText(const LbError& error) {
  return std::string(words(error.errorNumber())) + " (error " + std::to_string(number(error.errorNumber())) +
         "): " + error.what();
}

}  // namespace lb::exporting
