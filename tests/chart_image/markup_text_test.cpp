// Text in lbchart's SVG and HTML: escaped, valid UTF-8 whatever the input, code page 437 translated.
#include <gtest/gtest.h>

#include "chart_image/markup_text.h"

namespace lb::chart_image {
namespace {

TEST(MarkupText, EscapesMarkupAndRepairsWhatNoDocumentMayHold) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  // Each byte that cannot be part of valid UTF-8 gives one U+FFFD (EF BF BD), so the cut E2 82
  // gives two and F4 90 80 80 gives four. C2 85 is valid but encodes a control character, so its
  // two bytes become a single blank. The literals are split because a letter such as b or c right
  // after \x01 would be read as another hex digit.
  const Case cases[] = {
      {"markup characters", "<a href=\"x\">&'</a>", "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;"},
      {"UTF-8 kept", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
      {"control characters become blanks",
       std::string("a\tb\x01"
                   "c\x7F"
                   "d\xC2\x85"
                   "e",
                   10),
       "a b c d e"},
      {"a lone continuation byte",
       "a\x80"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a cut sequence at the end", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong form", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(markupText(c.in), c.out) << c.what;
}

TEST(MarkupText, FileTextsAreCodePage437TakenWhole) {
  // Byte 82 is é in code page 437 and becomes C3 A9. Markup characters are escaped here as well.
  EXPECT_EQ(fileMarkupText("CAF\x82 & <CO>"), "CAF\xC3\xA9 &amp; &lt;CO&gt;");
  // The length of 10 is given because the text holds a zero byte, which would otherwise end it
  // after eight characters.
  EXPECT_EQ(fileMarkupText(std::string("1-01-26 \0\r", 10)), "1-01-26   ");  // blanks and controls kept as blanks
  EXPECT_EQ(fileMarkupText("\xB0\xDB"), "\xE2\x96\x91\xE2\x96\x88");         // light shade, full block
  EXPECT_EQ(fileMarkupText("A\x7F"
                           "B"),
            "A B");  // 127 is a control byte, as in every tool
}

// Bytes of one valid sequence count once, and an invalid byte counts as one character, in step
// with the single U+FFFD that markupText puts in its place.
TEST(MarkupText, CharactersAreCountedAsAUserCountsThem) {
  EXPECT_EQ(characterCount("Caf\xC3\xA9"), 4u);
  EXPECT_EQ(characterCount("\xF0\x9F\x99\x82!"), 2u);
  EXPECT_EQ(characterCount("a\xFF"
                           "b"),
            3u);
}

}  // namespace
}  // namespace lb::chart_image
