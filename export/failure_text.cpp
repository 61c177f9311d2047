// Errors of the drives in words, with the system's error number.
#include "export/failure_text.h"

#include <exception>
#include <iostream>

#include "platform/error_meanings.h"

namespace lb::exporting {

std::string failureText(const LbError& error) {
  return std::string(meaningOf(error.errorNumber()).name) + " (error " + std::to_string(number(error.errorNumber())) +
         "): " + error.what();
}

int runToolWork(std::string_view tool, const std::function<int()>& work) {
  try {
    return work();
  } catch (const LbError& e) {
    std::cerr << tool << ": " << failureText(e) << "\n";
  } catch (const std::exception& e) {
    std::cerr << tool << ": " << e.what() << "\n";
  }
  return 1;
}

}  // namespace lb::exporting
