// The 71 category texts of a category file (.CDE): labels, or names for the category report.
#pragma once

#include <array>
#include <string>

#include "platform/drives.h"

namespace lb {

class CategoryTable {
 public:
  enum class Field { Label, Name };  // first or second line of each three-line entry

  // Reads exactly 71 entries (213 lines) and keeps one line of each, whole, as it
  // stands; a shorter file fails with input past end (62) and leaves the table as it was.
  void load(LineInput& input, Field field);
  // The text for codes 1 to 71; empty for any other code.
  std::string lookup(int code) const;
  // The same text, without a copy (valid until the table is loaded again).
  const std::string& text(int code) const;

 private:
  std::array<std::string, 71> texts_{};
};

}  // namespace lb
