// Why lbreport could not do its work, in the words of its one line on standard error.
#pragma once

#include <stdexcept>
#include <string>

namespace lb::report_view {

class ReportViewFailure : public std::runtime_error {
 public:
  explicit ReportViewFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace lb::report_view
