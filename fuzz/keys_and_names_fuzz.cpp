// Fuzz target: key bytes decoded in both modes, and DOS names, paths and patterns held
// to the plain rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/drives.h"
#include "platform/error.h"
#include "platform/terminal/key_decoder.h"

namespace {

// Each input is split into a name, a pattern and key bytes. The keys run through KeyDecoder in
// both modes by way of this in-memory source, whose read count shows whether all were consumed;
// the name is checked against refusedName(), a separate statement of the same rules, and then
// tried as a pattern and a path.
class Bytes : public lb::ByteSource {
 public:
  explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
  // The cast keeps byte 255 apart from the -1 that marks the end.
  int next() override { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : -1; }
  int nextInSequence() override { return next(); }
  std::size_t read() const { return at_; }

 private:
  const std::string& bytes_;
  std::size_t at_ = 0;
};

bool refusedName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return true;
  for (const char c : name) {
    // Where char is signed, a byte from 128 up would be negative and pass for a control character.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string name = in.ConsumeRandomLengthString(24);
  const std::string pattern = in.ConsumeRandomLengthString(16);
  const std::string keys = in.ConsumeRemainingBytesAsString();

  for (const auto mode : {lb::KeyDecoder::Mode::Terminal, lb::KeyDecoder::Mode::Scripted}) {
    Bytes source(keys);
    lb::KeyDecoder decoder(source, mode);
    std::size_t decoded = 0;
    while (decoder.next()) {
      FUZZ_CHECK(decoder.readAhead().size() <= 8);
      // Also bounds the loop: with 3 key bytes, a fourth decoded key aborts the run.
      FUZZ_CHECK(++decoded <= keys.size());  // every key takes at least one byte
    }
    FUZZ_CHECK(source.read() == keys.size());
  }

  bool refused = false;
  try {
    lb::checkFileName(name);
  } catch (const lb::LbError& e) {
    refused = e.errorNumber() == lb::ErrorNumber::BadFileName;
    // An LbError with any other number breaks the rule, even for a bad name.
    FUZZ_CHECK(refused);
  }
  FUZZ_CHECK(refused == refusedName(name));
  if (lb::isShortDosName(name)) {
    FUZZ_CHECK(!refused && name.size() <= 12);
    FUZZ_CHECK(lb::matchesDosPattern(name, name));
    // A name without a dot is tried with "*" alone, one with a dot with "*.*".
    FUZZ_CHECK(lb::matchesDosPattern(name, name.find('.') == std::string::npos ? "*" : "*.*"));
  }
  (void)lb::matchesDosPattern(name, pattern);
  try {
    const lb::DosPath path = lb::DosPath::parse(name);
    FUZZ_CHECK(path.drive >= 'A' && path.drive <= 'L');
    // Text made from a parsed path must parse back to an equal path.
    FUZZ_CHECK(lb::DosPath::parse(path.text()) == path);
  } catch (const lb::LbError& e) {
    FUZZ_CHECK(e.errorNumber() == lb::ErrorNumber::BadFileName);
  }
  return 0;
}
