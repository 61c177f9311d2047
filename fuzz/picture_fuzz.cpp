// Fuzz target: report pictures, numeric and string, written in exactly the room they ask
// for, against the pictures built by the rule.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/fuzz_check.h"
#include "shared/data/mbf.h"
#include "shared/picture/format_picture.h"
#include "support/picture_text.h"
#include "support/reference_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  lb::MbfBytes mbf{};
  for (auto& b : mbf) b = in.ConsumeIntegral<std::uint8_t>();
  const long double value = in.ConsumeBool() ? lb::decodeMbf(mbf) : in.ConsumeFloatingPoint<double>();
  const std::string picture = in.ConsumeRandomLengthString(80);
  const std::string text = in.ConsumeRemainingBytesAsString();

  const lb::Picture parsed(picture);
  FUZZ_CHECK(lb::pictureText(parsed, value) == lb::referencePicture(picture, value));
  FUZZ_CHECK(lb::pictureText(parsed, text) == lb::referenceStringPicture(picture, text));
  return 0;
}
