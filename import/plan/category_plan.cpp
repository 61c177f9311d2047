// Categories met in the input given codes and written as a category file, a new one or the register's own.
#include "import/plan/category_plan.h"

#include <algorithm>
#include <tuple>

#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

// Collects categories as refs, gives the refs codes from 1 to 71 and builds the category file's
// text. Refs are taken with refOf and refOfCode; for an existing file appendTo must run before
// assign, and codeOf, nameOf and fileText give final results only after it. A null old_ means a
// new file, and this choice settles which given codes stay, what byName_ is keyed by and how the
// text is made. used_, names_ and labels_ are indexed by code, with slot 0 unused.
std::string withoutEndBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// A name's label as a new file has it: its last ":" part without the blanks in front, cut to 7.
std::string plainLabel(const std::string& name) {
  // The cut to kLabelWidth is left to the callers: "Auto: Fuel costs" gives "Fuel costs" here and
  // "Fuel co" in the file.
  const std::size_t colon = name.rfind(':');
  std::string label = colon == std::string::npos ? name : name.substr(colon + 1);
  while (!label.empty() && label.front() == ' ') label.erase(0, 1);
  return label;
}

// The letters of a label the chart shows in its column: the first, the second and the last.
std::tuple<char, char, char> shownLetters(const std::string& label) {
  // A one-letter label shows that letter as both first and last, with a blank between.
  return {label.empty() ? ' ' : label[0], label.size() >= 2 ? label[1] : ' ', label.empty() ? ' ' : label.back()};
}

// Lines count from 0: code 5 has its label at 12, its name at 13 and its empty line at 14.
constexpr std::size_t labelLine(int code) { return static_cast<std::size_t>(code - 1) * 3; }

}  // namespace

std::uint16_t CategoryPlan::refOfKey(std::optional<int> code, std::string_view name, int line) {
  key_.clear();
  // The leading "#" or "=" keeps a name given with a code apart from the same name alone:
  // "#12:Food" and "=Food" are two refs.
  if (code) {
    key_.append(1, '#').append(std::to_string(*code)).append(1, ':').append(name);
  } else {
    key_.append(1, '=').append(name);
  }
  const auto [at, fresh] = refs_.try_emplace(key_, static_cast<std::uint16_t>(met_.size()));
  if (fresh) met_.push_back({.code = code, .name = std::string(name), .line = line});
  return at->second;
}

std::uint16_t CategoryPlan::refOf(const ImportEntry& entry) {
  // A code without a name keeps its empty name; assignInOrder relies on that to let the code stay
  // in an append.
  const bool named = entry.categoryCode || !entry.category.empty();
  return refOfKey(entry.categoryCode, named ? entry.category : std::string_view(kNoCategory), entry.line);
}

std::uint16_t CategoryPlan::refOfCode(int code) { return refOfKey(code, {}, 0); }

void CategoryPlan::appendTo(const CategoryFileLines& old, const std::set<int>& codesInUse) {
  // Only the address is kept, so `old` must outlive this plan's last fileText call.
  old_ = &old;
  for (int code = 1; code <= 71; ++code) {
    const auto k = static_cast<std::size_t>(code);
    labels_[k] = old.line(labelLine(code));
    names_[k] = old.line(labelLine(code) + 1);
    const bool marker = labels_[k].starts_with('|');
    used_[k] = codesInUse.contains(code) || !blank(names_[k]) || (!blank(labels_[k]) && !marker);
    // The end marker is not a label, so newLabel must not compare against it.
    if (marker) labels_[k].clear();
    const std::string key = withoutEndBlanks(names_[k]);
    // When two entries have the same name, the lower code is the one found.
    if (!key.empty()) byName_.emplace(key, code);
  }
}

std::string CategoryPlan::keyOf(const Met& met) const {
  // The key must have the form byName_ holds: the input's name for a new file, code page 437
  // without end blanks for an append.
  if (!old_) return met.name;
  return withoutEndBlanks(tool::toCp437(met.name).bytes);
}

int CategoryPlan::newCode(const std::string& key, int line, const std::string& inputName) {
  while (next_ <= 71 && used_[static_cast<std::size_t>(next_)]) ++next_;
  if (next_ > 71) {
    const std::string shown = old_ ? tool::utf8FromCp437(key) : key;
    throw tool::lineFailure(
        inputName, line,
        "a 72nd category \"" + shown + "\": a category file holds 71" + (old_ ? " (its 71 entries are in use)" : ""));
  }
  // next_ never has to go back, because a used code is not freed again.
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

std::string CategoryPlan::newLabel(const std::string& name) const {
  const std::string base = plainLabel(name);
  const auto taken = [&](const std::string& label) {
    for (std::size_t code = 1; code <= 71; ++code) {
      if (!labels_[code].empty() && shownLetters(labels_[code]) == shownLetters(label)) return true;
    }
    return false;
  };
  std::vector<std::string> candidates;
  // Shorter cuts change the last letter shown, then digits do. "Groceries" is tried as "Groceri",
  // "Grocer" and so on down to "Gr", then as "Grocer2" to "Grocer9".
  for (std::size_t n = std::min(base.size(), kLabelWidth); n >= 2; --n) candidates.push_back(base.substr(0, n));
  std::string plain = base.substr(0, kLabelWidth);
  for (char digit = '2'; digit <= '9' && plain.size() >= 2; ++digit) {
    candidates.push_back(plain.substr(0, plain.size() == kLabelWidth ? kLabelWidth - 1 : plain.size()) + digit);
  }
  for (const std::string& label : candidates) {
    if (!taken(label)) return label;
  }
  // Reached when each candidate looks like a label already there, or when the base has fewer than
  // two characters; the label may then repeat.
  return plain;
}

void CategoryPlan::assign(const std::string& inputName) {
  std::vector<std::pair<std::uint16_t, int>> all;
  all.reserve(met_.size());
  for (std::size_t ref = 0; ref < met_.size(); ++ref) all.emplace_back(static_cast<std::uint16_t>(ref), met_[ref].line);
  assignInOrder(all, inputName);
}

void CategoryPlan::assign(const std::vector<std::pair<std::uint16_t, int>>& used, const std::string& inputName) {
  // Each category once, at the first record that has it.
  std::vector<bool> seen(met_.size());
  std::vector<std::pair<std::uint16_t, int>> order;
  for (const auto& [ref, line] : used) {
    if (!seen[ref]) order.emplace_back(ref, line);
    seen[ref] = true;
  }
  assignInOrder(order, inputName);
}

void CategoryPlan::assignInOrder(const std::vector<std::pair<std::uint16_t, int>>& order,
                                 const std::string& inputName) {
  // Refs that are not in `order` keep code 0.
  codes_.assign(met_.size(), 0);
  // Given codes are claimed in a first pass, so that newCode cannot hand them out. In a new file,
  // "Food" without a code followed by "Rent" with code 1 leaves 2 for "Food".
  for (const auto& [ref, line] : order) {
    const Met& met = met_[ref];
    if (!met.code) continue;
    codes_[ref] = static_cast<std::int16_t>(*met.code);
    // A code outside 1 to 71 stays on its transactions but gets no entry. In an append, a code
    // with a name is only provisional: the second pass replaces it by looking up the name.
    if (*met.code < 1 || *met.code > 71 || (old_ && !met.name.empty())) continue;
    const auto code = static_cast<std::size_t>(*met.code);
    if (!used_[code]) {
      used_[code] = true;
      names_[code] = tool::toCp437(met.name).bytes;
    }
    // A category named without a code then joins the code given with that name.
    if (!old_ && !met.name.empty()) byName_.emplace(met.name, *met.code);
  }
  for (const auto& [ref, line] : order) {
    const Met& met = met_[ref];
    if (keepsCode(met)) continue;
    const std::string key = keyOf(met);
    const auto found = byName_.find(key);
    codes_[ref] = static_cast<std::int16_t>(found != byName_.end() ? found->second : newCode(key, line, inputName));
  }
}

std::string CategoryPlan::nameOf(int code) const {
  if (code < 1 || code > 71) return {};
  return names_[static_cast<std::size_t>(code)];
}

std::string CategoryPlan::fileText() const {
  std::size_t highest = 0;
  for (std::size_t code = 1; code <= 71; ++code) {
    // Codes that only the register's records use count too, so the end marker does not fall below
    // them.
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
        // A new category may have taken the marker's own entry, whose line now holds its label and
        // must not be emptied. With the marker at 12 and 12 newly given, the marker moves to 13;
        // with 71 in use there is no room for one.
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
    // With codes 1 to 3 in use the marker is entry 4; with none in use it is entry 1.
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
