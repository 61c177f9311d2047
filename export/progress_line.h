// A line on standard error that counts the records written, for a large export on a terminal.
#pragma once

#include <cstddef>

namespace lb::exporting {

// Shown only when `fd` is a terminal, the export's text does not go to that screen too
// (`outputOnScreen`), and there are at least kProgressFrom records; it is redrawn in
// place every kProgressStep records and erased by finish().
inline constexpr std::size_t kProgressFrom = 5000;
inline constexpr std::size_t kProgressStep = 1000;

class ProgressLine {
 public:
  ProgressLine(int fd, std::size_t total, bool outputOnScreen);
  void advance(std::size_t done);
  void finish();

 private:
  void show(std::size_t done);
  int fd_;
  std::size_t total_;
  bool shown_ = false;
  bool enabled_;
  std::size_t next_ = 0;
};

}  // namespace lb::exporting
