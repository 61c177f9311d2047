// The fixed-width fields of a data-file record, read from and written to its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lb {

// The record's bytes, cut or padded with zero bytes to `length`.
std::vector<std::uint8_t> recordOfLength(const std::vector<std::uint8_t>& bytes, std::size_t length);
// `width` bytes from `offset` as text, every byte kept as it is.
std::string textField(const std::vector<std::uint8_t>& record, std::size_t offset, std::size_t width);
// Writes the text at `offset`, cut or padded with blanks to `width`.
void putTextField(std::uint8_t* record, std::size_t offset, std::size_t width, std::string_view text);

}  // namespace lb
