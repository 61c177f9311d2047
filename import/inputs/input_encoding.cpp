// Inputs checked as UTF-8 while they stream, or recoded from Windows-1252, Latin-1 or code page 437.
#include "import/inputs/input_encoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "shared/tool/cp437_text.h"
#include "shared/tool/tool_failure.h"
#include "shared/tool/utf8_decoder.h"

namespace lb::importing {
namespace {

// Windows-1252's bytes 0x80 to 0x9F; 0 where it assigns nothing.
constexpr std::array<char32_t, 32> kCp1252High = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The bytes a character starting with `lead` takes in UTF-8 (1 for a byte that starts none).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// One byte of the code page onto the end of `out` in UTF-8. Windows-1252's five
// unassigned bytes are the C1 controls of the same number, as Windows itself reads them.
void appendRecoded(std::string& out, TextEncoding encoding, unsigned char byte) {
  if (byte < 0x80) {
    out += static_cast<char>(byte);
  } else if (encoding == TextEncoding::Cp437) {
    const char c = static_cast<char>(byte);
    out += tool::utf8FromCp437(std::string_view(&c, 1), tool::Cp437Source::WholeText);
  } else if (encoding == TextEncoding::Cp1252 && byte < 0xA0 && kCp1252High[byte - 0x80] != 0) {
    appendUtf8(out, kCp1252High[byte - 0x80]);
  } else {
    appendUtf8(out, byte);
  }
}

}  // namespace

std::optional<TextEncoding> encodingNamed(std::string_view name) {
  static const std::map<std::string_view, TextEncoding> kNames = {{"utf8", TextEncoding::Utf8},
                                                                  {"utf-8", TextEncoding::Utf8},
                                                                  {"cp1252", TextEncoding::Cp1252},
                                                                  {"latin1", TextEncoding::Latin1},
                                                                  {"cp437", TextEncoding::Cp437}};
  const auto found = kNames.find(name);
  if (found == kNames.end()) return std::nullopt;
  return found->second;
}

void Utf8CheckedBytes::refuse() {
  char rest[4096];
  while (source_.read(rest, sizeof rest) > 0) {
  }
  throw tool::lineFailure(inputName_, line_,
                          "this line is not UTF-8; name the file's character set with --encoding cp1252|latin1|cp437");
}

std::size_t Utf8CheckedBytes::read(char* into, std::size_t most) {
  while (true) {
    // The bytes of a character cut by the last piece go first, so that it is checked whole.
    const std::size_t carried = pending_.size();
    std::memcpy(into, pending_.data(), carried);
    pending_.clear();
    const std::size_t n = carried + source_.read(into + carried, most - carried);
    if (n == carried && carried > 0) refuse();  // the input ends inside a character
    if (const std::size_t whole = checked(into, n); whole > 0 || n == 0) return whole;
  }
}

// The bytes of `into` up to the first character cut at its end (kept for the next read).
std::size_t Utf8CheckedBytes::checked(const char* into, std::size_t n) {
  std::size_t at = 0;
  while (at < n) {
    const auto lead = static_cast<unsigned char>(into[at]);
    if (lead < 0x80) {
      if (lead == '\n') ++line_;
      ++at;
      continue;
    }
    const std::size_t length = sequenceLength(lead);
    if (length > 1 && at + length > n) {
      pending_.assign(into + at, n - at);
      return at;
    }
    const tool::Utf8Character c = tool::decodeUtf8(std::string_view(into + at, n - at));
    if (c.length == 0) refuse();
    at += c.length;
  }
  return n;
}

std::size_t RecodedBytes::read(char* into, std::size_t most) {
  if (given_ == out_.size()) {
    out_.clear();
    given_ = 0;
    char piece[16 * 1024];
    const std::size_t n = source_.read(piece, std::min(sizeof piece, most));
    for (std::size_t i = 0; i < n; ++i) appendRecoded(out_, encoding_, static_cast<unsigned char>(piece[i]));
  }
  const std::size_t n = std::min(most, out_.size() - given_);
  std::memcpy(into, out_.data() + given_, n);
  given_ += n;
  return n;
}

}  // namespace lb::importing
