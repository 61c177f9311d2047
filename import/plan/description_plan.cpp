// Memos numbered by SPCDESC's records, old ones reused, new ones appended whole.
#include "import/plan/description_plan.h"

#include <string_view>
#include <vector>

#include "shared/data/support_files.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {
namespace {

std::string record(std::string_view bytes, std::size_t length, std::size_t n) {
  const std::size_t at = (n - 1) * length;
  std::string out = at < bytes.size() ? std::string(bytes.substr(at, length)) : std::string();
  out.resize(length, '\0');
  return out;
}

}  // namespace

DescriptionPlan::DescriptionPlan(const std::string& old) : bytes_(old) {
  const std::int32_t held = specialDescriptionsHeld(old.size());
  next_ = static_cast<std::size_t>(held) + 1;
  // A partial last record is padded, so that the new ones follow it whole.
  const std::size_t whole = static_cast<std::size_t>(held) * kSpecialDescriptionRecordLength;
  if (bytes_.size() < whole) bytes_.resize(whole, ' ');
  for (std::int32_t n = held; n >= 1; --n) {
    std::string text = record(bytes_, kSpecialDescriptionRecordLength, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    if (!text.empty()) numbers_[text] = static_cast<std::int16_t>(n);
  }
}

std::int16_t DescriptionPlan::numberOf(std::string text, int line, const std::string& inputName) {
  // A text cut at a blank is held without it, as a record pads it.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return 0;
  if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
  if (next_ > static_cast<std::size_t>(kLastSpecialDescription)) {
    throw tool::lineFailure(inputName, line, "SPCDESC is full (32,767 descriptions)");
  }
  const auto number = static_cast<std::int16_t>(next_++);
  const std::vector<std::uint8_t> bytes = SpecialDescriptionRecord{text}.encode();
  bytes_.append(bytes.begin(), bytes.end());
  numbers_.emplace(text, number);
  added_ = true;
  return number;
}

std::optional<std::string> DescriptionPlan::file() const {
  if (!added_) return std::nullopt;
  return bytes_;
}

}  // namespace lb::importing
