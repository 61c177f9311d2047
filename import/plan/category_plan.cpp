// Categories met in the input given codes and written as a category file.
#include "import/plan/category_plan.h"

#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

std::string categoryKey(const ImportEntry& entry) { return entry.category.empty() ? kNoCategory : entry.category; }

}  // namespace

void CategoryPlan::plan(const std::vector<ImportEntry>& entries, const std::string& inputName, Notices& notices) {
  for (const ImportEntry& entry : entries) {
    if (!entry.categoryCode) continue;
    const int code = *entry.categoryCode;
    if (code < 1 || code > 71) continue;
    if (!used_[static_cast<std::size_t>(code)]) {
      used_[static_cast<std::size_t>(code)] = true;
      names_[static_cast<std::size_t>(code)] = tool::toCp437(entry.category).bytes;
    }
    if (!entry.category.empty()) byName_.emplace(entry.category, code);
  }
  int next = 1;
  for (const ImportEntry& entry : entries) {
    if (entry.categoryCode) continue;
    const std::string key = categoryKey(entry);
    if (byName_.contains(key)) continue;
    while (next <= 71 && used_[static_cast<std::size_t>(next)]) ++next;
    if (next > 71) {
      throw tool::lineFailure(inputName, entry.line, "a 72nd category \"" + key + "\": a category file holds 71");
    }
    used_[static_cast<std::size_t>(next)] = true;
    const tool::Cp437Text name = tool::toCp437(key);
    names_[static_cast<std::size_t>(next)] = name.bytes;
    if (name.bytes.size() > kNameWidth) {
      notices.add("category name cut to 40 characters", "category names cut to 40 characters", entry.line,
                  "\"" + key + "\"");
    }
    byName_.emplace(key, next);
  }
}

std::int16_t CategoryPlan::codeOf(const ImportEntry& entry) const {
  if (entry.categoryCode) return static_cast<std::int16_t>(*entry.categoryCode);
  return static_cast<std::int16_t>(byName_.at(categoryKey(entry)));
}

std::string CategoryPlan::fileText() const {
  std::size_t highest = 0;
  for (std::size_t code = 1; code <= 71; ++code) {
    if (used_[code]) highest = code;
  }
  std::string text;
  for (std::size_t code = 1; code <= 71; ++code) {
    if (code == highest + 1) {
      text += "|\r\n\r\n\r\n";  // the chart's end of the list: it draws only the codes in use
      continue;
    }
    const std::string& name = names_[code];
    const std::size_t colon = name.rfind(':');
    std::string label = colon == std::string::npos ? name : name.substr(colon + 1);
    while (!label.empty() && label.front() == ' ') label.erase(0, 1);
    text += label.substr(0, kLabelWidth) + "\r\n";
    text += name.substr(0, kNameWidth) + "\r\n";
    text += "\r\n";
  }
  return text;
}

}  // namespace lb::importing
