// Microsoft Binary Format doubles and 16-bit integers, to and from their stored bytes.
#include "shared/data/mbf.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace lb {
namespace {

using mbf_detail::kExponentBias;
using mbf_detail::kFractionBits;
using mbf_detail::kFractionMask;
using mbf_detail::kImpliedOne;

MbfBytes packMbf(bool negative, int exponent, std::uint64_t fraction) {
  MbfBytes bytes{};
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  if (negative) bytes[6] |= 0x80;
  bytes[7] = static_cast<std::uint8_t>(exponent);
  return bytes;
}

}  // namespace

MbfBytes encodeMbf(long double value) {
  if (std::isnan(value) || value == 0) return MbfBytes{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return packMbf(negative, 255, kFractionMask);

  // |value| = m x 2^e with m in [0.5, 1); the 56-bit mantissa is m x 2^56.
  int e = 0;
  const long double m = std::frexp(std::fabs(value), &e);
  const long double scaled = std::ldexp(m, kFractionBits + 1);
  const long double whole = std::floor(scaled);
  const long double rest = scaled - whole;  // exact: both lie in the same binade
  auto mantissa = static_cast<std::uint64_t>(whole);
  if (rest > 0.5L || (rest == 0.5L && (mantissa & 1) != 0)) ++mantissa;
  int exponent = e + kExponentBias - 1;
  if (mantissa > (kImpliedOne | kFractionMask)) {
    mantissa >>= 1;
    ++exponent;
  }
  if (exponent < 1) return MbfBytes{};
  if (exponent > 255) return packMbf(negative, 255, kFractionMask);
  return packMbf(negative, exponent, mantissa & kFractionMask);
}

void encodeInt16(std::int16_t value, std::uint8_t* bytes) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(bits >> 8);
}

}  // namespace lb
