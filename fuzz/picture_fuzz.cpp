// Fuzz target: report pictures, numeric and string, against the pictures built by the rule.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "shared/data/mbf.h"
#include "shared/picture/format_picture.h"
#include "support/reference_picture.h"

namespace {

// The string field by the rule: a backslash, blanks, a backslash; the first W characters
// of the text, padded with blanks to W.
std::string slowStringPicture(const std::string& picture, const std::string& text) {
  for (std::size_t open = picture.find('\\'); open != std::string::npos; open = picture.find('\\', open + 1)) {
    std::size_t close = open + 1;
    while (close < picture.size() && picture[close] == ' ') ++close;
    if (close < picture.size() && picture[close] == '\\') {
      std::string field = text.substr(0, close - open + 1);
      field.resize(close - open + 1, ' ');
      return picture.substr(0, open) + field + picture.substr(close + 1);
    }
  }
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  lb::MbfBytes mbf{};
  for (auto& b : mbf) b = in.ConsumeIntegral<std::uint8_t>();
  const long double value = in.ConsumeBool() ? lb::decodeMbf(mbf) : in.ConsumeFloatingPoint<double>();
  const std::string picture = in.ConsumeRandomLengthString(80);
  const std::string text = in.ConsumeRemainingBytesAsString();

  const lb::Picture parsed(picture);
  const std::string numeric = lb::formatPicture(parsed, value);
  FUZZ_CHECK(numeric == lb::referencePicture(picture, value));
  std::string appended = "so far";
  lb::appendPicture(appended, parsed, value);
  FUZZ_CHECK(appended == "so far" + numeric);
  // Written in a buffer of exactly the room the picture asks for (the sanitizer sees
  // a write beyond it).
  std::vector<char> buffer(parsed.longestText());
  const char* end = lb::putPicture(buffer.data(), parsed, value);
  FUZZ_CHECK(std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data())) == numeric);

  const std::string string = lb::formatPicture(parsed, text);
  FUZZ_CHECK(string == slowStringPicture(picture, text));
  appended = "so far";
  lb::appendPicture(appended, parsed, text);
  FUZZ_CHECK(appended == "so far" + string);
  end = lb::putPicture(buffer.data(), parsed, text);
  FUZZ_CHECK(std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data())) == string);
  return 0;
}
