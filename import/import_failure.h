// A failure that stops an import before any file is written, told in one line.
#pragma once

#include <stdexcept>

namespace lb::importing {

class ImportFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lb::importing
