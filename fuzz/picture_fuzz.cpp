// Fuzz target: report pictures, numeric and string, against the pictures built by the rule.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "shared/data/mbf.h"
#include "shared/picture/format_picture.h"
#include "support/reference_picture.h"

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
  FUZZ_CHECK(string == lb::referenceStringPicture(picture, text));
  appended = "so far";
  lb::appendPicture(appended, parsed, text);
  FUZZ_CHECK(appended == "so far" + string);
  end = lb::putPicture(buffer.data(), parsed, text);
  FUZZ_CHECK(std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data())) == string);
  return 0;
}
