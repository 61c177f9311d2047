// The 71 category texts of a category file (.CDE): labels, or names for the category report.
#pragma once

#include <array>
#include <string>
#include <vector>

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

// The most categories a category file holds.
inline constexpr int kMostCategories = 71;

// The categories of a category file as the chart counts them: entries of three
// lines, at most 71; the first entry whose label begins with "|" ends the list and
// is not counted (only its label line is read). A file that ends inside the entries
// counted so far fails with input past end (62).
int countCategories(LineInput& input);

// The labels (first lines) of the first `count` entries, whole; a shorter file fails
// with input past end (62).
std::vector<std::string> readLabels(LineInput& input, int count);
// The label or the name line of the first `count` entries, whole; a shorter file fails
// with input past end (62).
std::vector<std::string> readEntryLines(LineInput& input, int count, CategoryTable::Field field);

}  // namespace lb
