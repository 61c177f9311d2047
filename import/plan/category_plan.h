// The categories of an import given codes: a new category file, or new entries in the register's own.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/inputs/import_entry.h"
#include "import/plan/old_register.h"

namespace lb::importing {

inline constexpr std::size_t kLabelWidth = 7;  // the chart draws seven label rows
inline constexpr const char* kNoCategory = "Uncategorized";

class CategoryPlan {
 public:
  // The entry's category as its record refers to it until the codes are given: the same
  // number for every entry of that category and code.
  std::uint16_t refOf(const ImportEntry& entry);
  // A code given alone, as the payee's history in the register gives it.
  std::uint16_t refOfCode(int code);

  // An append: the categories go into the category file of the register, whose entries
  // stay as they are, byte for byte; a code is free when no record of the register has
  // it and its entry has neither a name nor a label (the chart's end entry "|" aside).
  void appendTo(const CategoryFileLines& old, const std::set<int>& codesInUse);

  // The codes of the categories met. A new file: codes the input gives (lbexport's CSV)
  // stay as they are; every other category gets the lowest free code from 1, in the order
  // the categories first appear. An append: only the categories of `used` get codes (the
  // records added, in their order, each with its line): one is found by its name in the
  // file (as lbimport writes it), a code given without a name stays, a new name gets the
  // lowest free code. A transaction without a category is in "Uncategorized". A 72nd
  // category is a ToolFailure.
  void assign(const std::string& inputName);
  void assign(const std::vector<std::pair<std::uint16_t, int>>& used, const std::string& inputName);
  std::int16_t codeOf(std::uint16_t ref) const { return codes_[ref]; }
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
  // A category as the input gives it: a code and its name, or a name alone ("Uncategorized"
  // for none).
  struct Met {
    std::optional<int> code;
    std::string name;  // UTF-8
    int line;          // where it first appears
  };
  std::uint16_t refOfKey(std::optional<int> code, std::string_view name, int line);
  // A code the input gives that stays: any for a new file, one without a name for an append.
  bool keepsCode(const Met& met) const { return met.code && (!old_ || met.name.empty()); }
  std::string keyOf(const Met& met) const;
  void assignInOrder(const std::vector<std::pair<std::uint16_t, int>>& order, const std::string& inputName);
  int newCode(const std::string& key, int line, const std::string& inputName);
  std::string newLabel(const std::string& name) const;

  std::vector<Met> met_;
  std::unordered_map<std::string, std::uint16_t> refs_;  // the code and name, to the ref
  std::string key_;
  std::vector<std::int16_t> codes_;       // by ref
  std::array<std::string, 72> names_{};   // [code], code page 437, whole
  std::array<std::string, 72> labels_{};  // [code], an append's
  std::array<bool, 72> used_{};
  std::map<std::string, int> byName_;  // a new file: the input's name (UTF-8); an append: code page 437
  const CategoryFileLines* old_ = nullptr;
  std::set<int> added_;  // an append's new codes
  int next_ = 1;
};

}  // namespace lb::importing
