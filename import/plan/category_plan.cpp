// Categories met in the input given codes and written as a category file, a new one or the register's own.
#include "import/plan/category_plan.h"

#include <tuple>

#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

std::string categoryKey(const ImportEntry& entry) { return entry.category.empty() ? kNoCategory : entry.category; }

std::string withoutEndBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// A name's label as a new file has it: its last ":" part without the blanks in front, cut to 7.
std::string plainLabel(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  std::string label = colon == std::string::npos ? name : name.substr(colon + 1);
  while (!label.empty() && label.front() == ' ') label.erase(0, 1);
  return label;
}

// The letters of a label the chart shows in its column: the first, the second and the last.
std::tuple<char, char, char> shownLetters(const std::string& label) {
  return {label.empty() ? ' ' : label[0], label.size() >= 2 ? label[1] : ' ', label.empty() ? ' ' : label.back()};
}

constexpr std::size_t labelLine(int code) { return static_cast<std::size_t>(code - 1) * 3; }

}  // namespace

CategoryPlan::CategoryPlan(const CategoryFileLines& old, const std::set<int>& codesInUse) : old_(&old) {
  for (int code = 1; code <= 71; ++code) {
    const auto k = static_cast<std::size_t>(code);
    labels_[k] = old.line(labelLine(code));
    names_[k] = old.line(labelLine(code) + 1);
    const bool marker = labels_[k].starts_with('|');
    used_[k] = codesInUse.contains(code) || !blank(names_[k]) || (!blank(labels_[k]) && !marker);
    if (marker) labels_[k].clear();
    const std::string key = withoutEndBlanks(names_[k]);
    if (!key.empty()) byName_.emplace(key, code);
  }
}

std::string CategoryPlan::keyOf(const ImportEntry& entry) const {
  if (!old_) return categoryKey(entry);
  return withoutEndBlanks(tool::toCp437(categoryKey(entry)).bytes);
}

int CategoryPlan::newCode(const std::string& key, int line, const std::string& inputName) {
  while (next_ <= 71 && used_[static_cast<std::size_t>(next_)]) ++next_;
  if (next_ > 71) {
    const std::string shown = old_ ? tool::utf8FromCp437(key) : key;
    throw tool::lineFailure(
        inputName, line,
        "a 72nd category \"" + shown + "\": a category file holds 71" + (old_ ? " (its 71 entries are in use)" : ""));
  }
  const int code = next_;
  const auto k = static_cast<std::size_t>(code);
  used_[k] = true;
  names_[k] = old_ ? key : tool::toCp437(key).bytes;
  if (old_) {
    labels_[k] = newLabel(names_[k]);
    added_.insert(code);
  }
  byName_.emplace(key, code);
  return code;
}

std::string CategoryPlan::newLabel(const std::string& name) {
  const std::string base = plainLabel(name);
  const auto taken = [&](const std::string& label) {
    for (std::size_t code = 1; code <= 71; ++code) {
      if (!labels_[code].empty() && shownLetters(labels_[code]) == shownLetters(label)) return true;
    }
    return false;
  };
  std::vector<std::string> candidates;
  for (std::size_t n = std::min(base.size(), kLabelWidth); n >= 2; --n) candidates.push_back(base.substr(0, n));
  const std::string plain = base.substr(0, kLabelWidth);
  for (char digit = '2'; digit <= '9' && plain.size() >= 2; ++digit) {
    candidates.push_back(plain.substr(0, plain.size() == kLabelWidth ? kLabelWidth - 1 : plain.size()) + digit);
  }
  for (const std::string& label : candidates) {
    if (!taken(label)) return label;
  }
  return plain;
}

void CategoryPlan::plan(const EntryRefs& entries, const std::string& inputName) {
  for (const ImportEntry& entry : entries) {
    if (!entry.categoryCode || (old_ && !entry.category.empty())) continue;
    const int code = *entry.categoryCode;
    if (code < 1 || code > 71) continue;
    if (!used_[static_cast<std::size_t>(code)]) {
      used_[static_cast<std::size_t>(code)] = true;
      names_[static_cast<std::size_t>(code)] = tool::toCp437(entry.category).bytes;
    }
    if (!old_ && !entry.category.empty()) byName_.emplace(entry.category, code);
  }
  for (const ImportEntry& entry : entries) {
    if (entry.categoryCode && !(old_ && !entry.category.empty())) continue;
    const std::string key = keyOf(entry);
    if (!byName_.contains(key)) newCode(key, entry.line, inputName);
  }
}

std::int16_t CategoryPlan::codeOf(const ImportEntry& entry) const {
  if (entry.categoryCode && !(old_ && !entry.category.empty())) return static_cast<std::int16_t>(*entry.categoryCode);
  return static_cast<std::int16_t>(byName_.at(keyOf(entry)));
}

std::string CategoryPlan::nameOf(int code) const {
  if (code < 1 || code > 71) return {};
  return names_[static_cast<std::size_t>(code)];
}

std::string CategoryPlan::fileText() const {
  std::size_t highest = 0;
  for (std::size_t code = 1; code <= 71; ++code) {
    if (used_[code]) highest = code;
  }
  if (old_) {
    std::vector<std::string> lines = old_->raw;
    for (int code : added_) {
      lines[labelLine(code)] = labels_[static_cast<std::size_t>(code)] + "\r\n";
      lines[labelLine(code) + 1] = names_[static_cast<std::size_t>(code)] + "\r\n";
      lines[labelLine(code) + 2] = "\r\n";
    }
    // The chart's end entry goes after the new highest code, when the file has one.
    for (int code = 1; code <= 71; ++code) {
      if (!old_->line(labelLine(code)).starts_with('|')) continue;
      if (static_cast<std::size_t>(code) <= highest) {
        if (!added_.contains(code)) lines[labelLine(code)] = "\r\n";
        if (highest < 71) lines[labelLine(static_cast<int>(highest) + 1)] = "|\r\n";
      }
      break;
    }
    std::string text;
    for (const std::string& line : lines) text += line;
    return text + old_->rest;
  }
  std::string text;
  for (std::size_t code = 1; code <= 71; ++code) {
    if (code == highest + 1) {
      text += "|\r\n\r\n\r\n";  // the chart's end of the list: it draws only the codes in use
      continue;
    }
    const std::string& name = names_[code];
    text += plainLabel(name).substr(0, kLabelWidth) + "\r\n";
    text += name + "\r\n";
    text += "\r\n";
  }
  return text;
}

}  // namespace lb::importing
