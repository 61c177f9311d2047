// A failure that stops an export before anything is written, told in one line.
#pragma once

#include <stdexcept>

namespace lb::exporting {

class ExportFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lb::exporting
