// Text between code page 437 and UTF-8: the one strict decoder and a converter each way.
#include "shared/tool/cp437_text.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/tool/utf8_decoder.h"

namespace lb::tool {
namespace {

using namespace std::string_literals;

// The refused rows sit close to the accepted ones: F4 8F BF BF is U+10FFFF, and F4 90 80 80 would
// be the next code point. The overlong forms all carry the bits of 2F, a plain slash, which must
// not be reachable by a longer spelling.
TEST(DecodeUtf8, OnlyTheShortestFormOfACodePointIsACharacter) {
  struct Case {
    const char* what;
    std::string text;
    char32_t code;
    std::size_t length;  // 0: no character
  };
  const Case cases[] = {
      {"ASCII", "a", U'a', 1},
      {"two bytes", "\xC3\xA9", U'é', 2},
      {"three bytes", "\xE2\x96\x91", U'░', 3},
      {"four bytes", "\xF0\x9F\x99\x82", U'\U0001F642', 4},
      {"the last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"an overlong two-byte form", "\xC0\xAF", 0, 0},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0, 0},
      {"an overlong four-byte form", "\xF0\x80\x80\xAF", 0, 0},
      {"a surrogate", "\xED\xA0\x80", 0, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"a continuation byte alone", "\x80", 0, 0},
      {"a sequence cut short", "\xE2\x96", 0, 0},
      {"a sequence broken by ASCII", "\xE2Xa", 0, 0},
      {"a byte UTF-8 never uses", "\xFF", 0, 0},
  };
  for (const Case& c : cases) {
    const Utf8Character got = decodeUtf8(c.text);
    EXPECT_EQ(got.length, c.length) << c.what;
    // The code in a refused row is a filler, so nothing is asked of it when the length is 0.
    if (c.length != 0) {
      EXPECT_EQ(got.code, c.code) << c.what;
    }
  }
}

// Without a second argument the bytes are read as a field's. Blanks at the end stay here;
// fieldText is what drops them.
TEST(Utf8FromCp437, ControlBytesAnd127AreBlanksTheRestTheirGlyphs) {
  EXPECT_EQ(utf8FromCp437("CAF\x82 ROYAL  "), "CAF\xC3\xA9 ROYAL  ");
  // 127 is a control byte like 0 to 31, not the house the screen draws for it.
  EXPECT_EQ(utf8FromCp437("A\x7F"
                          "B\x01\x1F"
                          "C"),
            "A B  C");
  EXPECT_EQ(utf8FromCp437("\xB0\xFF\xDB"), "\xE2\x96\x91 \xE2\x96\x88");  // light shade, 255 a blank, full block
}

// The s suffix keeps the zero byte inside the literals; a plain literal would end the string
// there.
TEST(Utf8FromCp437, AWholeTextKeepsItsControlBytesAnd255IsTheNoBreakSpace) {
  const std::string report = "L\x94WE \xC4\xB3\r\n\fA\tB\x7F\x01\0\xFF"s;
  EXPECT_EQ(utf8FromCp437(report, Cp437Source::WholeText),
            "L\xC3\xB6WE \xE2\x94\x80\xE2\x94\x82\r\n\fA\tB\x7F\x01\0\xC2\xA0"s);
  // Each control byte gives one blank of its own: CR, LF and FF become three, and 7F, 01, 00 and
  // FF at the end become four.
  EXPECT_EQ(utf8FromCp437(report), "L\xC3\xB6WE \xE2\x94\x80\xE2\x94\x82   A B    "s);  // a field's blanks
}

TEST(FieldText, DropsThePaddingButNotTheBlanksInFront) {
  EXPECT_EQ(fieldText("CAF\x82 ROYAL   "), "CAF\xC3\xA9 ROYAL");
  EXPECT_EQ(fieldText("  LEADING"), "  LEADING");
  EXPECT_EQ(fieldText("A\0\0\0"s), "A");  // a record past the end of its file
  // CR and LF leave two blanks between A and B, while the 7F at the end turns blank and goes with
  // the padding.
  EXPECT_EQ(fieldText("A\r\nB\tC\x7F"), "A  B C");
  EXPECT_EQ(fieldText("   "), "");
}

TEST(ToCp437, MapsWhatTheCodePageHasAndMarksTheRest) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string cp437;
    bool lossy;
  };
  // Some literals are split because a hex escape takes every hex digit after it: "\xA0B" would be
  // read as one escape, not as A0 and the letter B.
  const Case cases[] = {
      {"ASCII", "ROOF REPAIR", "ROOF REPAIR", false},
      {"accents and box drawing", "Caf\xC3\xA9 \xE2\x96\x91", "Caf\x82 \xB0", false},
      {"a no-break space",
       "A\xC2\xA0"
       "B",
       "A\xFF"
       "B",
       false},
      {"controls and 127 are blanks, padding dropped",
       "A\tB\x7F"
       "C\r\n  ",
       "A B C", false},
      {"a character the code page has not",
       "\xE2\x82\xAC"
       "5",
       "?5", true},
      {"the picture of a control byte", "\xE2\x8C\x82", "?", true},  // the house, 127's glyph
      {"each stray byte one mark",
       "a\xE2\x96"
       "b",
       "a??b", true},
      {"an overlong form", "\xC0\xAF", "??", true},
      {"a surrogate", "\xED\xA0\x80", "???", true},
  };
  for (const Case& c : cases) {
    const Cp437Text got = toCp437(c.utf8);
    EXPECT_EQ(got.bytes, c.cp437) << c.what;
    EXPECT_EQ(got.lossy, c.lossy) << c.what;
  }
}

// Stops at FE because a field's 255 becomes a plain blank, which toCp437 would drop as padding
// instead of giving FF back.
TEST(Cp437Text, EveryGlyphAbove127ComesBackTheSame) {
  for (int byte = 0x80; byte <= 0xFE; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const Cp437Text back = toCp437(utf8FromCp437(one));
    EXPECT_EQ(back.bytes, one) << byte;
    EXPECT_FALSE(back.lossy) << byte;
  }
}

}  // namespace
}  // namespace lb::tool
