// Microsoft Binary Format doubles, the number format of every data file.
#pragma once

#include <array>
#include <cstdint>

namespace lb {

// Bytes 0 to 7 as stored: byte 7 the exponent E, bit 7 of byte 6 the sign, the
// other 55 bits (byte 6, then 5 down to 0) the fraction f below an implied 1.
// Value = (-1)^sign x (1 + f / 2^55) x 2^(E - 129); 1.0 is 00 00 00 00 00 00 00 81.
using MbfBytes = std::array<std::uint8_t, 8>;

// Exact: the 56-bit mantissa fits a long double. Exponent byte 0 is zero whatever
// the other bytes hold.
long double decodeMbf(const MbfBytes& bytes);
// For tools and tests: the nearest MBF double, a tie going to the even fraction (a
// carry out of the fraction raises the exponent). What rounds below the smallest
// magnitude 2^-128 gives 0; what lies beyond the largest, (2 - 2^-55) x 2^126, is
// clamped to it with its sign; a value that is not a number gives 0.
MbfBytes encodeMbf(long double value);

// 16-bit little-endian two's complement.
std::int16_t decodeInt16(const std::uint8_t* bytes);
void encodeInt16(std::int16_t value, std::uint8_t* bytes);

}  // namespace lb
