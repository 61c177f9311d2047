// Microsoft Binary Format doubles and 16-bit integers, to and from their stored bytes.
#include "shared/data/mbf.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace lb {
namespace {

constexpr int kFractionBits = 55;
constexpr int kExponentBias = 129;
constexpr std::uint64_t kImpliedOne = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t kFractionMask = kImpliedOne - 1;

MbfBytes packMbf(bool negative, int exponent, std::uint64_t fraction) {
  MbfBytes bytes{};
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  if (negative) bytes[6] |= 0x80;
  bytes[7] = static_cast<std::uint8_t>(exponent);
  return bytes;
}

// The x87 extended format: 64-bit significand (its top bit stored) in bytes 0 to 7,
// sign and 15-bit biased exponent in bytes 8 and 9.
constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64 &&
                                     std::numeric_limits<long double>::max_exponent == 16384 &&
                                     std::endian::native == std::endian::little;
// MBF exponent byte 129 (1.0) is the extended format's biased exponent 16383.
constexpr int kExtendedExponentShift = 16383 - kExponentBias;

// The extended value with the 56-bit mantissa (top bit set) and the MBF exponent byte
// put straight into its bits; ldexp would give the same exact value by a library call.
long double extendedFromMbf(std::uint64_t mantissa, int exponent, bool negative) {
  const std::uint64_t significand = mantissa << (64 - (kFractionBits + 1));
  const auto signAndExponent =
      static_cast<std::uint16_t>((exponent + kExtendedExponentShift) | (negative ? 0x8000 : 0));
  unsigned char bits[sizeof(long double)] = {};
  std::memcpy(bits, &significand, sizeof significand);
  std::memcpy(bits + sizeof significand, &signAndExponent, sizeof signAndExponent);
  long double value;
  std::memcpy(&value, bits, sizeof value);
  return value;
}

}  // namespace

long double decodeMbf(const MbfBytes& bytes) {
  const int exponent = bytes[7];
  if (exponent == 0) return 0;
  // The eight bytes as one little-endian number: the fraction is its low 55 bits and
  // the sign bit 55. One load where the machine is little-endian, as every record's
  // amounts are decoded.
  std::uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, bytes.data(), sizeof bits);
  } else {
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
  }
  const std::uint64_t fraction = bits & kFractionMask;
  const bool negative = ((bits >> kFractionBits) & 1) != 0;
  if constexpr (kExtendedLongDouble) return extendedFromMbf(kImpliedOne | fraction, exponent, negative);
  const long double magnitude = std::ldexp(static_cast<long double>(kImpliedOne | fraction),
                                           exponent - kExponentBias - kFractionBits);
  return negative ? -magnitude : magnitude;
}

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

std::int16_t decodeInt16(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void encodeInt16(std::int16_t value, std::uint8_t* bytes) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(bits >> 8);
}

}  // namespace lb
