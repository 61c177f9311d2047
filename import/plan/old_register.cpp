// The register to append to read whole, its records up to the end marker decoded, its category file split into lines.
#include "import/plan/old_register.h"

#include "import/plan/support_bytes.h"
#include "shared/data/category_table.h"
#include "shared/tool/tool_failure.h"

namespace lb::importing {

// Reads a register and its category file into memory for an append, keeping the original bytes
// beside the decoded form so that what is not changed can be written back as it was. The register
// is read and tested first, then the category file is split into raw lines, and a failed test
// throws before anything is returned. Line ends are taken off only when a single line is asked
// for.
std::string CategoryFileLines::line(std::size_t n) const {
  std::string_view bytes = raw[n];
  if (bytes.ends_with("\r\n")) {
    bytes.remove_suffix(2);
  } else if (bytes.ends_with('\r')) {
    bytes.remove_suffix(1);
  }
  std::string text;
  for (char c : bytes) {
    if (c != '\0') text += c;
  }
  return text;
}

bool splitCategoryFile(const std::string& bytes, CategoryFileLines& lines) {
  constexpr std::size_t kLines = static_cast<std::size_t>(kMostCategories) * 3;
  lines.raw.clear();
  std::size_t at = 0;
  // Stops at the full count of lines even if bytes remain; those go to `rest` undivided.
  while (lines.raw.size() < kLines && at < bytes.size()) {
    std::size_t end = bytes.find('\r', at);
    if (end == std::string::npos) {
      // The last line without its CR still reads as a line.
      lines.raw.push_back(bytes.substr(at));
      at = bytes.size();
      break;
    }
    ++end;
    // For "A\r\nB\r" the first CR is at 1, so `end` moves to 2 and then past the LF to 3, and the
    // next line starts at "B".
    if (end < bytes.size() && bytes[end] == '\n') ++end;
    lines.raw.push_back(bytes.substr(at, end - at));
    at = end;
  }
  lines.rest = bytes.substr(at);
  return lines.raw.size() == kLines;
}

OldRegister readOldRegister(HostDrives& drives, const DosPath& registerPath, const DosPath& categoryPath) {
  OldRegister old;
  if (!tool::onFile(registerPath, [&] { return drives.exists(registerPath); })) {
    throw tool::ToolFailure(registerPath.text() +
                            " is not there; --append adds to a register lbimport or the suite made");
  }
  old.bytes = readFileBytes(drives, registerPath, kCheckRecordLength);
  const std::size_t whole = old.bytes.size() / kCheckRecordLength;
  // Stands if no marker is found: the division drops a partial last record, whose bytes stay in
  // `old.bytes` from this offset on.
  old.markerAt = whole * kCheckRecordLength;
  old.records.reserve(whole);
  for (std::size_t n = 0; n < whole; ++n) {
    CheckRecord r;
    CheckRecord::decodeInto(reinterpret_cast<const std::uint8_t*>(old.bytes.data()) + n * kCheckRecordLength, r);
    // Tested ahead of the end marker, so a register that opens with its marker must pass too.
    if (n == 0 && (r.categoryCode < 1 || r.categoryCode > 75)) {
      throw tool::ToolFailure(registerPath.text() +
                              " is not a check register (its first record has no category 1 to 75)");
    }
    // Decoding ends here, so `markerAt` equals the number of records kept times the record length,
    // and later bytes are kept but not decoded.
    if (isEndMarker(r)) {
      old.markerAt = n * kCheckRecordLength;
      old.hasMarker = true;
      break;
    }
    old.records.push_back(std::move(r));
  }
  if (whole == 0) {
    throw tool::ToolFailure(registerPath.text() + " is not a check register (it holds no whole record)");
  }
  const std::string categories = readFileBytes(drives, categoryPath, 64);
  if (!splitCategoryFile(categories, old.categories)) {
    throw tool::ToolFailure(categoryPath.text() +
                            (categories.empty() ? " is not there" : " holds fewer than 71 entries") +
                            "; an append adds its new categories to the register's category file");
  }
  return old;
}

}  // namespace lb::importing
