// SPCDESC with a record for each memo met that it does not hold yet, after the records already there.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace lb::importing {

class DescriptionPlan {
 public:
  // `old`: SPCDESC's bytes as they are (empty: missing).
  explicit DescriptionPlan(const std::string& old);
  // The number of the record holding `text` (code page 437, at most 64 bytes, the blanks
  // at its end no part of it): the lowest one that holds it already, or a new one after
  // them. 0 for an empty text. A full
  // SPCDESC is a ToolFailure naming `inputName` and the line.
  std::int16_t numberOf(std::string text, int line, const std::string& inputName);
  // The whole new file; none when no record is new.
  std::optional<std::string> file() const;

 private:
  std::string bytes_;
  std::size_t next_;
  std::map<std::string, std::int16_t> numbers_;  // the lowest record of each text
  bool added_ = false;
};

}  // namespace lb::importing
