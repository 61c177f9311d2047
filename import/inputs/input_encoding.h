// The character set of an input: UTF-8 checked as it streams, or a one-byte code page turned into UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/inputs/byte_source.h"

namespace lb::importing {

enum class TextEncoding { Utf8, Cp1252, Latin1, Cp437 };

// "cp1252", "latin1" or "cp437" (--encoding's values), "utf8" too; none for another name.
std::optional<TextEncoding> encodingNamed(std::string_view name);

// The input's bytes as they are, each piece checked to be UTF-8 (a byte-order mark is
// UTF-8 too). The first byte that starts no character is a ToolFailure "NAME:LINE: ..."
// with the hint --encoding, thrown once the rest of the input is read.
class Utf8CheckedBytes : public ByteSource {
 public:
  Utf8CheckedBytes(ByteSource& source, const std::string& inputName) : source_(source), inputName_(inputName) {}
  std::size_t read(char* into, std::size_t most) override;

 private:
  std::size_t checked(const char* into, std::size_t n);
  [[noreturn]] void refuse();

  ByteSource& source_;
  std::string inputName_;
  std::string pending_;  // a character whose bytes go on in the next piece
  int line_ = 1;
};

// The input's bytes, one character each in a one-byte code page, given out as UTF-8.
class RecodedBytes : public ByteSource {
 public:
  RecodedBytes(ByteSource& source, TextEncoding encoding) : source_(source), encoding_(encoding) {}
  std::size_t read(char* into, std::size_t most) override;

 private:
  ByteSource& source_;
  TextEncoding encoding_;
  std::string out_;  // converted and not yet given out
  std::size_t given_ = 0;
};

}  // namespace lb::importing
