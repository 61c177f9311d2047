// Maps operating-system failures onto the system's error numbers.
#include "platform/error.h"

#include <cerrno>
#include <cstring>

namespace lb {

// Sorts errno values into the coarser error numbers and throws them as LbError. Several causes
// share one number, and a value not listed becomes DeviceIoError, so only the thrown detail text
// still tells them apart.
ErrorNumber errorFromErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR: return ErrorNumber::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrorNumber::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return ErrorNumber::DiskWriteProtected;
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return ErrorNumber::BadFileName;
    case ETXTBSY: return ErrorNumber::FileAlreadyOpen;
    case EMFILE:
    case ENFILE: return ErrorNumber::TooManyFiles;
    case ENOMEM: return ErrorNumber::OutOfMemory;
    case EISDIR: return ErrorNumber::BadFileMode;
    case EBADF: return ErrorNumber::BadFileNumber;
    case ENXIO:
    case ENODEV: return ErrorNumber::DeviceUnavailable;
    case ETIMEDOUT: return ErrorNumber::DeviceTimeout;
    case EPIPE: return ErrorNumber::DeviceFault;
    case EIO:
    default: return ErrorNumber::DeviceIoError;
  }
}

// ENOSPC with detail "write" throws DiskFull, "write: No space left on device". Step stays 0 and
// the subject empty, so an enclosing atStep can fill them in.
void throwErrno(int err, const std::string& detail) {
  throw LbError(errorFromErrno(err), detail + ": " + std::strerror(err));
}

}  // namespace lb
