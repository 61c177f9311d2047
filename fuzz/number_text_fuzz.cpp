// Fuzz target: MBF doubles and number text, held to slow exact references.
#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "shared/data/mbf.h"
#include "shared/picture/number_text.h"

namespace {

// The value's 16 significant digits (correctly rounded) as one decimal string with its
// point, then rounded half away from zero to `decimals` places, by hand.
lb::RoundedDecimal slowRoundDecimal(long double value, int decimals) {
  lb::RoundedDecimal out;
  if (!std::isfinite(value)) value = 0;
  out.negative = value < 0;
  if (value == 0) {
    out.fraction.assign(static_cast<std::size_t>(decimals), '0');
    return out;
  }
  char buffer[128];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, 15).ptr;
  const std::string text(buffer, end);
  std::string digits;
  for (char c : text.substr(0, text.find('e'))) {
    if (c != '.') digits += c;
  }
  const long point = std::stol(text.substr(text.find('e') + 1)) + 1;  // digits before the point
  std::string integer;
  std::string fraction;
  if (point <= 0) {
    fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<long>(digits.size())) {
    integer = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    integer = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
  }
  fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
  const bool up = fraction[static_cast<std::size_t>(decimals)] >= '5';
  fraction.resize(static_cast<std::size_t>(decimals));
  std::string all = integer + fraction;
  if (up) {
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
  }
  out.integer = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  out.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
  out.integer.erase(0, out.integer.find_first_not_of('0') == std::string::npos ? out.integer.size()
                                                                              : out.integer.find_first_not_of('0'));
  return out;
}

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
    const lb::RoundedDecimal expected = slowRoundDecimal(value, decimals);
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
