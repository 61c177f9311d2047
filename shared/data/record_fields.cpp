// The fixed-width fields of a data-file record, read from and written to its bytes.
#include "shared/data/record_fields.h"

#include <algorithm>

namespace lb {

std::vector<std::uint8_t> recordOfLength(const std::vector<std::uint8_t>& bytes, std::size_t length) {
  std::vector<std::uint8_t> record(length, 0);
  std::copy_n(bytes.begin(), std::min(length, bytes.size()), record.begin());
  return record;
}

std::string textField(const std::vector<std::uint8_t>& record, std::size_t offset, std::size_t width) {
  // From the bytes as characters in one copy, rather than byte by byte.
  return std::string(reinterpret_cast<const char*>(record.data() + offset), width);
}

void putTextField(std::uint8_t* record, std::size_t offset, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i) {
    record[offset + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
  }
}

}  // namespace lb
