// Errors of the drives in words, with the system's error number.
#include "export/failure_text.h"

#include "platform/error_meanings.h"

namespace lb::exporting {

std::string failureText(const LbError& error) {
  return std::string(meaningOf(error.errorNumber()).name) + " (error " + std::to_string(number(error.errorNumber())) +
         "): " + error.what();
}

}  // namespace lb::exporting
