// The one rounding rule of every printed number: the value's decimal form with 16
// significant digits, then an exact half away from zero at the places asked for;
// and the plain text and item forms of a number built on it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "shared/number/decimal_digits.h"
#include "shared/number/number_text.h"

namespace lb {
namespace digits {

SignificantDigits significantDigits(long double magnitude) {
  if (!std::isfinite(magnitude) || magnitude == 0) return {};
  SignificantDigits out;
  if (WholeDigits exact; exactDigits(magnitude, exact)) {
    writeDigits(out.digits, exact.all, kSignificantDigits);
    out.zero = false;
    out.pointPosition = exact.pointPosition;
    return out;
  }
  // d.ddddddddddddddde[+-]x...: one digit, a point, 15 digits, the exponent.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  const char* e = std::find(buffer, result.ptr, 'e');
  int count = 0;
  for (const char* p = buffer; p != e && count < kSignificantDigits; ++p) {
    if (*p >= '0' && *p <= '9') out.digits[count++] = *p;
  }
  const char* exponentText = e + 1;
  const bool negativeExponent = exponentText != result.ptr && *exponentText == '-';
  if (exponentText != result.ptr && (*exponentText == '-' || *exponentText == '+')) ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, result.ptr, exponent);
  out.zero = false;
  out.pointPosition = (negativeExponent ? -exponent : exponent) + 1;
  return out;
}

}  // namespace digits

namespace {

using namespace digits;

// The magnitude times 10^decimals rounded to a whole number, as text: `pad` zeros,
// `length` digits, then `zeros` zeros. Long runs of zeros are only counted.
struct ScaledDigits {
  char digits[kSignificantDigits + 1] = {};  // one more for a carry into a new digit
  int length = 0;
  int zeros = 0;
  int pad = 0;

  int size() const { return pad + length + zeros; }
  int digitsBegin() const { return pad; }
  int digitsEnd() const { return pad + length; }
};

// Adds one to the digits; all nines become a one followed by zeros.
void incrementDigits(ScaledDigits& scaled) {
  for (int i = scaled.length - 1; i >= 0; --i) {
    if (scaled.digits[i] != '9') {
      ++scaled.digits[i];
      return;
    }
    scaled.digits[i] = '0';
  }
  std::memmove(scaled.digits + 1, scaled.digits, static_cast<std::size_t>(scaled.length));
  scaled.digits[0] = '1';
  ++scaled.length;
}

ScaledDigits singleDigit(char digit) {
  ScaledDigits out;
  out.digits[0] = digit;
  out.length = 1;
  return out;
}

// The digits of the magnitude times 10^decimals, rounded half away from zero.
ScaledDigits scaledDigits(const SignificantDigits& value, int decimals) {
  if (value.zero) return singleDigit('0');
  const int keep = value.pointPosition + decimals;
  if (keep <= 0) return singleDigit((keep == 0 && value.digits[0] >= '5') ? '1' : '0');
  ScaledDigits out;
  out.length = std::min(keep, kSignificantDigits);
  std::memcpy(out.digits, value.digits, static_cast<std::size_t>(out.length));
  if (keep >= kSignificantDigits) {
    out.zeros = keep - kSignificantDigits;
  } else if (value.digits[keep] >= '5') {
    incrementDigits(out);
  }
  return out;
}

// Appends characters [from, to) of the scaled digits' text.
void appendPart(std::string& out, const ScaledDigits& scaled, int from, int to) {
  const int zerosBefore = std::min(to, scaled.digitsBegin()) - from;
  if (zerosBefore > 0) {
    out.append(static_cast<std::size_t>(zerosBefore), '0');
    from += zerosBefore;
  }
  const int digitCount = std::min(to, scaled.digitsEnd()) - from;
  if (digitCount > 0) {
    out.append(scaled.digits + (from - scaled.digitsBegin()), static_cast<std::size_t>(digitCount));
    from += digitCount;
  }
  if (to > from) out.append(static_cast<std::size_t>(to - from), '0');
}

// The text's first character that is not a zero, or its size when there is none.
int firstNonZero(const ScaledDigits& scaled) {
  for (int i = 0; i < scaled.length; ++i) {
    if (scaled.digits[i] != '0') return scaled.digitsBegin() + i;
  }
  return scaled.size();
}

// One past the text's last character that is not a zero, or 0 when there is none.
int endOfNonZero(const ScaledDigits& scaled) {
  for (int i = scaled.length - 1; i >= 0; --i) {
    if (scaled.digits[i] != '0') return scaled.digitsBegin() + i + 1;
  }
  return 0;
}

// Zeros in front so that the text has at least one digit before `decimals` places.
void padForPlaces(ScaledDigits& scaled, int decimals) {
  scaled.pad = std::max(decimals + 1 - (scaled.length + scaled.zeros), 0);
}

RoundedDecimal splitScaled(ScaledDigits scaled, int decimals, bool negative) {
  padForPlaces(scaled, decimals);
  const int point = scaled.size() - decimals;
  RoundedDecimal out;
  out.negative = negative;
  appendPart(out.fraction, scaled, point, scaled.size());
  appendPart(out.integer, scaled, std::min(firstNonZero(scaled), point), point);
  return out;
}

// A whole magnitude from 1 up to 10^15 is its own 16-digit form, so its plain text
// is its digits: check numbers and counts are printed this way on every line.
// Writes "-" for a negative value and the digits; null when the value is not such.
char* writeWholeNumber(char* out, long double value) {
  std::uint64_t whole = 0;
  if (!wholeMagnitudeOf(value, whole)) return nullptr;
  if (value < 0) *out++ = '-';
  return writeWhole(out, whole);
}

bool appendWholeNumber(std::string& out, long double value) {
  char buffer[kSignificantDigits + 1];
  const char* const end = writeWholeNumber(buffer, value);
  if (end == nullptr) return false;
  out.append(buffer, static_cast<std::size_t>(end - buffer));
  return true;
}

// plainNumberText of the value, appended.
void appendPlainText(std::string& out, long double value) {
  if (appendWholeNumber(out, value)) return;
  const SignificantDigits digits = significantDigits(std::fabs(value));
  if (digits.zero) {
    out += '0';
    return;
  }
  // Enough places to keep all 16 digits, so nothing is rounded away here.
  const int decimals = std::max(kSignificantDigits - digits.pointPosition, 0);
  ScaledDigits scaled = scaledDigits(digits, decimals);
  padForPlaces(scaled, decimals);
  const int point = scaled.size() - decimals;
  if (value < 0) out += '-';
  appendPart(out, scaled, std::min(firstNonZero(scaled), point), point);
  const int fractionEnd = endOfNonZero(scaled);
  if (fractionEnd > point) {
    out += '.';
    appendPart(out, scaled, point, fractionEnd);
  }
}

// The rounded value's texts; an integer part of 0 has no digits.
RoundedDecimal roundedText(bool negative, const WholeRounding& whole, int decimals) {
  char integer[kSignificantDigits + 1];
  char* const integerEnd = writeWhole(integer, whole.integer);
  char fraction[kSignificantDigits];
  writeDigits(fraction, whole.fraction, decimals);
  return RoundedDecimal{negative, std::string(integer, integerEnd),
                        std::string(fraction, static_cast<std::size_t>(decimals))};
}

}  // namespace

RoundedDecimal roundDecimal(long double value, int decimals) {
  decimals = std::max(decimals, 0);
  if (WholeRounding whole; roundWholeDigits(value, decimals, whole)) {
    return roundedText(value < 0, whole, decimals);
  }
  const SignificantDigits digits = significantDigits(std::fabs(value));
  return splitScaled(scaledDigits(digits, decimals), decimals, value < 0);
}

std::string plainNumberText(long double value) {
  std::string text;
  appendPlainText(text, value);
  return text;
}

std::string numberItem(long double value) {
  std::string text;
  appendNumberItem(text, value);
  return text;
}

void appendNumberItem(std::string& out, const long double& value) {
  const char sign = value < 0 ? '-' : ' ';
  // A whole number, as check numbers are, is written from its end in one buffer and
  // copied once.
  if (std::uint64_t magnitude = 0; wholeMagnitudeOf(value, magnitude)) {
    char item[kSignificantDigits + 2];
    char* const end = item + sizeof item;
    end[-1] = ' ';
    char* const begin = writeWholeBefore(end - 1, magnitude) - 1;
    *begin = sign;
    out.append(begin, end);
    return;
  }
  out += sign;
  appendPlainText(out, std::fabs(value));
  out += ' ';
}

}  // namespace lb
