// Code page 437 in UTF-8 and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/screen.h"

namespace lb {
namespace {

// Holds the two conversions to literal glyph tables and then to each other. The first four tests
// walk cp437ToUtf8 through the codes in ranges, with 0, 127 and 255 handled apart. The last two
// tests take unicodeToCp437 the other way, on chosen characters and on the decoded output of
// cp437ToUtf8.
TEST(Cp437, ControlCodesHaveTheirPcGlyphs) {
  std::string low;
  for (int i = 1; i < 32; ++i) low += cp437ToUtf8(static_cast<std::uint8_t>(i));
  EXPECT_EQ(low, "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  EXPECT_EQ(cp437ToUtf8(127), "⌂");
}

TEST(Cp437, AsciiIsItself) {
  for (int i = 32; i < 127; ++i) {
    EXPECT_EQ(cp437ToUtf8(static_cast<std::uint8_t>(i)), std::string(1, static_cast<char>(i)));
  }
}

TEST(Cp437, UpperHalf) {
  std::string high;
  for (int i = 128; i < 255; ++i) high += cp437ToUtf8(static_cast<std::uint8_t>(i));
  EXPECT_EQ(high,
            "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
            "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
            "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
}

TEST(Cp437, ZeroAndFfAreBlanks) {
  EXPECT_EQ(cp437ToUtf8(0), " ");
  EXPECT_EQ(cp437ToUtf8(255), " ");
  EXPECT_EQ(cp437ToUtf8(176), "\u2591");
}

TEST(Cp437, EveryGlyphMapsBack) {
  EXPECT_EQ(unicodeToCp437(U'A'), 'A');
  EXPECT_EQ(unicodeToCp437(U'\r'), 13);
  EXPECT_EQ(unicodeToCp437(U'é'), 130);
  EXPECT_EQ(unicodeToCp437(U'░'), 176);
  EXPECT_EQ(unicodeToCp437(U'☺'), 1);
  EXPECT_EQ(unicodeToCp437(U'\u00A0'), 255);
  // Codes 0 and 255 stay out of the round trip: both come out as a plain space, which maps back to
  // 32.
  for (int i = 1; i < 255; ++i) {
    const std::string utf8(cp437ToUtf8(static_cast<std::uint8_t>(i)));
    // Decode the UTF-8 form back to its code point.
    char32_t c = 0;
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    if (utf8.size() == 1) c = b[0];
    // Two bytes carry 5 and 6 bits: é is C3 A9, so (3 << 6) | 0x29 = 0xE9, which must give 130.
    if (utf8.size() == 2) c = ((b[0] & 0x1F) << 6) | (b[1] & 0x3F);
    if (utf8.size() == 3) c = ((b[0] & 0x0F) << 12) | ((b[1] & 0x3F) << 6) | (b[2] & 0x3F);
    EXPECT_EQ(unicodeToCp437(c), i) << "glyph " << i;
  }
}

TEST(Cp437, CharactersItLacksAreMinusOne) {
  EXPECT_EQ(unicodeToCp437(U'€'), -1);
  EXPECT_EQ(unicodeToCp437(U'Ł'), -1);
  EXPECT_EQ(unicodeToCp437(U'😀'), -1);
}

}  // namespace
}  // namespace lb
