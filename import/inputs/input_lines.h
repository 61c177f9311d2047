// An input's bytes split into numbered lines, each within a bound.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lb::importing {

inline constexpr std::size_t kLongestLine = 64 * 1024;

// The lines of `bytes`, ended by LF or CR LF (a last line without an end counts); a
// line longer than kLongestLine is a ToolFailure naming `inputName` and its number.
std::vector<std::string_view> splitInputLines(std::string_view bytes, const std::string& inputName);

}  // namespace lb::importing
