// A failure that stops an import before any file is written, told in one line.
#pragma once

#include <stdexcept>
#include <string>

namespace lb::importing {

class ImportFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure at a line of the input, told as "NAME:LINE: WHAT".
inline ImportFailure lineFailure(const std::string& inputName, int line, const std::string& what) {
  return ImportFailure(inputName + ":" + std::to_string(line) + ": " + what);
}

}  // namespace lb::importing
