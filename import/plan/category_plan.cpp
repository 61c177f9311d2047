// Categories met in the input given codes and written as a category file.
#include "import/plan/category_plan.h"

#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {

std::uint16_t CategoryPlan::refOf(const ImportEntry& entry) {
  key_.clear();
  if (entry.categoryCode) {
    key_.append(1, '#').append(std::to_string(*entry.categoryCode)).append(1, ':').append(entry.category);
  } else {
    key_.append(1, '=').append(entry.category.empty() ? std::string_view(kNoCategory) : entry.category);
  }
  const auto [at, fresh] = refs_.try_emplace(key_, static_cast<std::uint16_t>(met_.size()));
  if (fresh) {
    met_.push_back({.code = entry.categoryCode,
                    .name = std::string(entry.categoryCode || !entry.category.empty() ? entry.category : kNoCategory),
                    .line = entry.line});
  }
  return at->second;
}

void CategoryPlan::keepGivenCodes(std::map<std::string, int>& byName) {
  for (const Met& met : met_) {
    if (!met.code || *met.code < 1 || *met.code > 71) continue;
    const auto code = static_cast<std::size_t>(*met.code);
    if (!used_[code]) {
      used_[code] = true;
      names_[code] = tool::toCp437(met.name).bytes;
    }
    if (!met.name.empty()) byName.emplace(met.name, *met.code);
  }
}

void CategoryPlan::assign(const std::string& inputName, Notices& notices) {
  std::map<std::string, int> byName;  // the input's name (UTF-8) to its code
  keepGivenCodes(byName);
  int next = 1;
  for (const Met& met : met_) {
    if (met.code || byName.contains(met.name)) continue;
    while (next <= 71 && used_[static_cast<std::size_t>(next)]) ++next;
    if (next > 71) {
      throw tool::lineFailure(inputName, met.line, "a 72nd category \"" + met.name + "\": a category file holds 71");
    }
    used_[static_cast<std::size_t>(next)] = true;
    const tool::Cp437Text name = tool::toCp437(met.name);
    names_[static_cast<std::size_t>(next)] = name.bytes;
    if (name.bytes.size() > kNameWidth) {
      notices.add("category name cut to 40 characters", "category names cut to 40 characters", met.line,
                  "\"" + met.name + "\"");
    }
    byName.emplace(met.name, next);
  }
  codes_.reserve(met_.size());
  for (const Met& met : met_) codes_.push_back(static_cast<std::int16_t>(met.code ? *met.code : byName.at(met.name)));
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
