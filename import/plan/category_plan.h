// The category file of an imported register: a code for every category met, and its 71 entries.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/plan/notices.h"

namespace lb::importing {

inline constexpr std::size_t kLabelWidth = 7;  // the chart draws seven label rows
inline constexpr std::size_t kNameWidth = 40;  // the category report's heading and subtotal line
inline constexpr const char* kNoCategory = "Uncategorized";

class CategoryPlan {
 public:
  // The entry's category as its record refers to it until the codes are given: the same
  // number for every entry of that category and code.
  std::uint16_t refOf(const ImportEntry& entry);
  // Codes the input gives (lbexport's CSV) stay as they are; every other category gets
  // the lowest free code from 1, in the order the categories first appear. A transaction
  // without a category is in "Uncategorized". A 72nd category is a ToolFailure.
  void assign(const std::string& inputName, Notices& notices);
  std::int16_t codeOf(std::uint16_t ref) const { return codes_[ref]; }
  // 71 entries of three lines, CR LF: the label (the name's last ":" part cut to 7
  // characters, so that a check line keeps to 80 columns), the name (cut to 40) and an
  // empty line; codes not used are empty, but the one after the highest code in use has
  // the label "|", where the chart ends its list of categories.
  std::string fileText() const;

 private:
  // A category as the input gives it: a code and its name, or a name alone ("Uncategorized"
  // for none).
  struct Met {
    std::optional<int> code;
    std::string name;  // UTF-8
    int line;          // where it first appears
  };
  void keepGivenCodes(std::map<std::string, int>& byName);

  std::vector<Met> met_;
  std::unordered_map<std::string, std::uint16_t> refs_;  // the code and name, to the ref
  std::string key_;
  std::vector<std::int16_t> codes_;      // by ref
  std::array<std::string, 72> names_{};  // [code], code page 437, whole
  std::array<bool, 72> used_{};
};

}  // namespace lb::importing
