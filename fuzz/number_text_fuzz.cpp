// Fuzz target: MBF doubles and number text, held to slow exact references.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "shared/data/mbf.h"
#include "shared/number/number_scan.h"
#include "shared/number/number_text.h"
#include "support/reference_rounding.h"

namespace {

// The leading number by the rule, read by strtold: blanks, a sign, digits, a point, digits.
long double slowLeadingNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  std::string number;
  if (text[at] == '+' || text[at] == '-') number += text[at++];
  bool digit = false;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digit) return 0;
  return std::strtold(number.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  lb::MbfBytes mbf{};
  for (auto& b : mbf) b = in.ConsumeIntegral<std::uint8_t>();
  const long double fromMbf = lb::decodeMbf(mbf);
  // An MBF value is exact in a long double, so it encodes back to itself.
  FUZZ_CHECK(lb::decodeMbf(lb::encodeMbf(fromMbf)) == fromMbf);
  const double wide = in.ConsumeFloatingPoint<double>();
  const int decimals = in.ConsumeIntegralInRange<int>(0, 20);
  for (const long double value : {fromMbf, static_cast<long double>(wide)}) {
    const lb::RoundedDecimal rounded = lb::roundDecimal(value, decimals);
    // The rule takes what is not finite as zero.
    const lb::RoundedDecimal expected = lb::referenceRound(std::isfinite(value) ? value : 0, decimals);
    FUZZ_CHECK(rounded.negative == expected.negative);
    FUZZ_CHECK(rounded.integer == expected.integer);
    FUZZ_CHECK(rounded.fraction == expected.fraction);
    lb::RoundedDigits digits;
    if (lb::roundDecimalDigits(value, decimals, digits)) {
      FUZZ_CHECK(digits.negative == rounded.negative);
      FUZZ_CHECK(std::string(digits.integer, static_cast<std::size_t>(digits.integerLength)) == rounded.integer);
      FUZZ_CHECK(std::string(digits.fraction, static_cast<std::size_t>(digits.fractionLength)) == rounded.fraction);
    }
    const std::string plain = lb::plainNumberText(value);
    FUZZ_CHECK(!plain.empty());
    std::string item;
    lb::appendNumberItem(item, value);
    FUZZ_CHECK(item == lb::numberItem(value));
  }
  const std::string text = in.ConsumeRemainingBytesAsString();
  const long double read = lb::leadingNumber(text);
  const long double expected = slowLeadingNumber(text);
  FUZZ_CHECK(read == expected || (std::isnan(read) && std::isnan(expected)));
  return 0;
}
