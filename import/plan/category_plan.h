// The category file of an imported register: a code for every category met, and its 71 entries.
#pragma once

#include <array>
#include <map>
#include <string>

#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"
#include "import/plan/notices.h"

namespace lb::importing {

inline constexpr std::size_t kLabelWidth = 7;  // the chart draws seven label rows
inline constexpr std::size_t kNameWidth = 40;  // the category report's heading and subtotal line
inline constexpr const char* kNoCategory = "Uncategorized";

class CategoryPlan {
 public:
  // Codes the input gives (lbexport's CSV) stay as they are; every other category gets
  // the lowest free code from 1, in the order the categories first appear. A transaction
  // without a category is in "Uncategorized". A 72nd category is a ToolFailure.
  void plan(const std::vector<ImportEntry>& entries, const std::string& inputName, Notices& notices);
  std::int16_t codeOf(const ImportEntry& entry) const;
  // 71 entries of three lines, CR LF: the label (the name's last ":" part cut to 7
  // characters, so that a check line keeps to 80 columns), the name (cut to 40) and an
  // empty line; codes not used are empty, but the one after the highest code in use has
  // the label "|", where the chart ends its list of categories.
  std::string fileText() const;

 private:
  std::array<std::string, 72> names_{};  // [code], code page 437, whole
  std::array<bool, 72> used_{};
  std::map<std::string, int> byName_;  // the input's name (UTF-8) to its code
};

}  // namespace lb::importing
