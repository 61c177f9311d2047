// Microsoft Binary Format doubles, the number format of every data file.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace lb {

// Bytes 0 to 7 as stored: byte 7 the exponent E, bit 7 of byte 6 the sign, the
// other 55 bits (byte 6, then 5 down to 0) the fraction f below an implied 1.
// Value = (-1)^sign x (1 + f / 2^55) x 2^(E - 129); 1.0 is 00 00 00 00 00 00 00 81.
using MbfBytes = std::array<std::uint8_t, 8>;

// Exact: the 56-bit mantissa fits a long double. Exponent byte 0 is zero whatever
// the other bytes hold. Defined here, so that a record's fields decode in line.
long double decodeMbfAt(const std::uint8_t* bytes);  // the 8 stored bytes at `bytes`
inline long double decodeMbf(const MbfBytes& bytes) { return decodeMbfAt(bytes.data()); }
// For tools and tests: the nearest MBF double, a tie going to the even fraction (a
// carry out of the fraction raises the exponent). What rounds below the smallest
// magnitude 2^-128 gives 0; what lies beyond the largest, (2 - 2^-55) x 2^126, is
// clamped to it with its sign; a value that is not a number gives 0.
MbfBytes encodeMbf(long double value);

// 16-bit little-endian two's complement.
inline std::int16_t decodeInt16(const std::uint8_t* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}
void encodeInt16(std::int16_t value, std::uint8_t* bytes);

namespace mbf_detail {

inline constexpr int kFractionBits = 55;
inline constexpr int kExponentBias = 129;
inline constexpr std::uint64_t kImpliedOne = std::uint64_t{1} << kFractionBits;
inline constexpr std::uint64_t kFractionMask = kImpliedOne - 1;

// The x87 extended format: 64-bit significand (its top bit stored) in bytes 0 to 7,
// sign and 15-bit biased exponent in bytes 8 and 9.
inline constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64 &&
                                            std::numeric_limits<long double>::max_exponent == 16384 &&
                                            std::endian::native == std::endian::little;
// MBF exponent byte 129 (1.0) is the extended format's biased exponent 16383.
inline constexpr int kExtendedExponentShift = 16383 - kExponentBias;

// The extended value with the 56-bit mantissa (top bit set) and the MBF exponent byte
// put straight into its bits; ldexp would give the same exact value by a library call.
inline long double extendedFromMbf(std::uint64_t mantissa, int exponent, bool negative) {
  // The 56 mantissa bits go to the top of the 64-bit significand, whose top bit the
  // extended format stores (no implied one).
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

}  // namespace mbf_detail

inline long double decodeMbfAt(const std::uint8_t* bytes) {
  using namespace mbf_detail;
  const int exponent = bytes[7];
  if (exponent == 0) return 0;
  // The eight bytes as one little-endian number: the fraction is its low 55 bits and
  // the sign bit 55. One load where the machine is little-endian, as every record's
  // amounts are decoded.
  std::uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, bytes, sizeof bits);
  } else {
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  }
  const std::uint64_t fraction = bits & kFractionMask;
  const bool negative = ((bits >> kFractionBits) & 1) != 0;
  if constexpr (kExtendedLongDouble) return extendedFromMbf(kImpliedOne | fraction, exponent, negative);
  const long double magnitude =
      std::ldexp(static_cast<long double>(kImpliedOne | fraction), exponent - kExponentBias - kFractionBits);
  return negative ? -magnitude : magnitude;
}

}  // namespace lb
