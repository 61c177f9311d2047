// Hand-made check register bytes for the sort tests: MBF values written out byte by byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lb {

using MbfValue = std::array<std::uint8_t, 8>;

// Bytes 0 to 7; byte 7 the exponent, bit 7 of byte 6 the sign.
inline constexpr MbfValue kMbfZero{};
// A zero exponent byte makes the value 0 whatever the sign and fraction bytes hold.
inline constexpr MbfValue kMbfZeroWithFraction = {0x12, 0x34, 0, 0, 0, 0, 0xFF, 0x00};  // still 0
inline constexpr MbfValue kMbfHalf = {0, 0, 0, 0, 0, 0, 0x00, 0x80};
inline constexpr MbfValue kMbfOne = {0, 0, 0, 0, 0, 0, 0x00, 0x81};
inline constexpr MbfValue kMbfThree = {0, 0, 0, 0, 0, 0, 0x40, 0x82};
// The low seven bits of byte 6 lead the fraction after an implied 1, and exponent 0x81 stands for
// a factor of 1. Here 0x20 of 0x80 gives 1.25, and 0x84 gives 8, so 10.
inline constexpr MbfValue kMbfTen = {0, 0, 0, 0, 0, 0, 0x20, 0x84};
inline constexpr MbfValue kMbfMinusTwoAndHalf = {0, 0, 0, 0, 0, 0, 0xA0, 0x82};
inline constexpr MbfValue kMbfMinusHundred = {0, 0, 0, 0, 0, 0, 0xC8, 0x87};

inline constexpr const char* kEndMarkerPayee = "||||||||";

// The defaults let a test set just the fields it sorts by.
struct TestRecord {
  MbfValue account = kMbfOne;
  std::string date = "82-01-01";
  std::string payee = "PAYEE";
  std::string group = "";
  MbfValue amount = kMbfOne;
  std::int16_t category = 1;
};

// Apart from the payee the marker has ordinary field values, such as an amount of 1, so its place
// at the end of a list comes from the bars and not from its keys.
inline TestRecord endMarker() {
  TestRecord marker;
  marker.payee = kEndMarkerPayee;
  return marker;
}

// Pads short text with blanks and cuts long text, so the fields after it keep their offsets.
inline void putText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '});
  }
}

// The 53 bytes of each record, one after the other.
inline std::vector<std::uint8_t> registerBytes(const std::vector<TestRecord>& records) {
  std::vector<std::uint8_t> out;
  for (const TestRecord& r : records) {
    out.insert(out.end(), r.account.begin(), r.account.end());
    putText(out, r.date, 8);
    putText(out, r.payee, 19);
    putText(out, r.group, 6);
    out.insert(out.end(), r.amount.begin(), r.amount.end());
    // Going through the unsigned type keeps the two's complement bits for the shift: -300 becomes
    // D4 FE, low byte first.
    const auto category = static_cast<std::uint16_t>(r.category);
    out.push_back(static_cast<std::uint8_t>(category & 0xFF));
    out.push_back(static_cast<std::uint8_t>(category >> 8));
    // Two zero bytes bring the record from 51 to 53 bytes.
    out.push_back(0);
    out.push_back(0);
  }
  return out;
}

}  // namespace lb
