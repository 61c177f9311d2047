// An input read whole from a file or standard input, within a bound, and split into numbered lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lb::importing {

inline constexpr std::size_t kLargestInput = 64 * 1024 * 1024;
inline constexpr std::size_t kLongestLine = 64 * 1024;

// The bytes of the file, or of standard input for "-". A file larger than
// kLargestInput, or one that cannot be read, is a ToolFailure.
std::string readInput(const std::string& path);

// The lines of `bytes`, ended by LF or CR LF (a last line without an end counts); a
// line longer than kLongestLine is a ToolFailure naming `inputName` and its number.
std::vector<std::string_view> splitInputLines(std::string_view bytes, const std::string& inputName);

}  // namespace lb::importing
