// The category file of an imported register: a code for every category met, and its 71 entries.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "import/inputs/import_entry.h"
#include "import/inputs/line_problems.h"
#include "import/plan/entry_refs.h"
#include "import/plan/notices.h"
#include "import/plan/old_register.h"

namespace lb::importing {

inline constexpr std::size_t kLabelWidth = 7;  // the chart draws seven label rows
inline constexpr const char* kNoCategory = "Uncategorized";

class CategoryPlan {
 public:
  // A new category file.
  CategoryPlan() = default;
  // The category file of a register an append adds to: its entries stay as they are,
  // byte for byte; a code is free when no record of the register has it and its entry
  // has neither a name nor a label (the chart's end entry "|" aside).
  CategoryPlan(const CategoryFileLines& old, const std::set<int>& codesInUse);

  // A new file: codes the input gives (lbexport's CSV) stay as they are; every other
  // category gets the lowest free code from 1, in the order the categories first appear.
  // An append: a category is found by its name in the file (as lbimport writes it), a
  // code the input gives without a name stays; a new name gets the lowest free code.
  // A transaction without a category is in "Uncategorized". A 72nd category is a
  // ToolFailure.
  void plan(const EntryRefs& entries, const std::string& inputName);
  std::int16_t codeOf(const ImportEntry& entry) const;
  // The name of a code (code page 437), as the file will hold it.
  std::string nameOf(int code) const;
  // 71 entries of three lines, CR LF: the label, the name, whole, and an empty line.
  // A new file's labels are the name's last ":" part cut to 7 characters, so that a check
  // line keeps to 80 columns; codes not used are empty, but the one after the highest
  // code in use has the label "|", where the chart ends its list of categories. An
  // append writes its new entries into the old file's lines, each label made to differ
  // from the others in the letters the chart shows (the first, the second, the last)
  // where it can, and moves the chart's end entry after the new highest code.
  std::string fileText() const;
  // An append that adds no category leaves the file as it is.
  bool changed() const { return !old_ || !added_.empty(); }

 private:
  std::string keyOf(const ImportEntry& entry) const;
  int newCode(const std::string& key, int line, const std::string& inputName);
  std::string newLabel(const std::string& name);

  std::array<std::string, 72> names_{};   // [code], code page 437, whole
  std::array<std::string, 72> labels_{};  // [code], an append's
  std::array<bool, 72> used_{};
  std::map<std::string, int> byName_;  // the input's name (UTF-8; an append's in code page 437) to its code
  const CategoryFileLines* old_ = nullptr;
  std::set<int> added_;  // an append's new codes
  int next_ = 1;
};

}  // namespace lb::importing
