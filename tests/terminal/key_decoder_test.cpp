// Key decoding: the terminal sequences, Enter in its forms, Esc, UTF-8 and scripted bytes.
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace lb {
namespace {

using Mode = KeyDecoder::Mode;
using Keys = std::vector<Key>;

// Holds the key decoder to byte strings and the exact keys they must give. The first table runs in
// both modes, because escape sequences, line ends and control bytes decode alike in them. Bytes
// from 0x80 up have tests of their own for each mode: scripted use takes them one by one, a
// terminal reads them as UTF-8. Where a pause between bytes matters, decodeTimed runs a KeyDecoder
// over a TimedSource, whose bursts play the part of timeouts, so no test really waits.
struct Case {
  const char* name;
  std::string bytes;
  Keys keys;
};

// Shown in test names: the case's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BothModes : public ::testing::TestWithParam<Case> {};

TEST_P(BothModes, Decodes) {
  const Case& c = GetParam();
  EXPECT_EQ(decodeKeys(c.bytes, Mode::Scripted), c.keys) << "scripted: " << c.name;
  EXPECT_EQ(decodeKeys(c.bytes, Mode::Terminal), c.keys) << "terminal: " << c.name;
}

// A complete sequence the decoder has no key for gives one Unknown, and its bytes do not come out
// as typed characters. An LF is swallowed only straight after a CR, so "\r\n\n" gives two Enters
// and so does "\n\r". A byte that cannot belong to a sequence ends it and is then decoded afresh:
// "\x1b[1\r" gives Unknown, then Enter.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BothModes,
    ::testing::Values(
        Case{"up", "\x1b[A", {keys::Up}}, Case{"down", "\x1b[B", {keys::Down}}, Case{"right", "\x1b[C", {keys::Right}},
        Case{"left", "\x1b[D", {keys::Left}}, Case{"up ss3", "\x1bOA", {keys::Up}},
        Case{"left ss3", "\x1bOD", {keys::Left}}, Case{"home H", "\x1b[H", {keys::Home}},
        Case{"home 1~", "\x1b[1~", {keys::Home}}, Case{"home 7~", "\x1b[7~", {keys::Home}},
        Case{"home OH", "\x1bOH", {keys::Home}}, Case{"end F", "\x1b[F", {keys::End}},
        Case{"end 4~", "\x1b[4~", {keys::End}}, Case{"end 8~", "\x1b[8~", {keys::End}},
        Case{"end OF", "\x1bOF", {keys::End}}, Case{"insert", "\x1b[2~", {keys::Insert}},
        Case{"delete", "\x1b[3~", {keys::Delete}}, Case{"ctrl end 1;5F", "\x1b[1;5F", {keys::CtrlEnd}},
        Case{"ctrl end 4;5~", "\x1b[4;5~", {keys::CtrlEnd}}, Case{"page up", "\x1b[5~", {keys::PageUp}},
        Case{"page down", "\x1b[6~", {keys::PageDown}}, Case{"F1 OP", "\x1bOP", {keys::Function}},
        Case{"F4 OS", "\x1bOS", {keys::Function}}, Case{"F1 11~", "\x1b[11~", {keys::Function}},
        Case{"F5 15~", "\x1b[15~", {keys::Function}}, Case{"F6 17~", "\x1b[17~", {keys::Function}},
        Case{"F12 24~", "\x1b[24~", {keys::Function}}, Case{"shift F5", "\x1b[15;2~", {keys::Function}},
        Case{"ctrl F1", "\x1b[1;5P", {keys::Function}}, Case{"linux console F1", "\x1b[[A", {keys::Function}},
        Case{"shift up", "\x1b[1;2A", {keys::Unknown}}, Case{"shift tab", "\x1b[Z", {keys::Unknown}},
        Case{"ctrl delete", "\x1b[3;5~", {keys::Unknown}}, Case{"other tilde", "\x1b[99~", {keys::Unknown}},
        Case{"private", "\x1b[?1~", {keys::Unknown}}, Case{"keypad enter ss3", "\x1bOM", {keys::Unknown}},
        Case{"sequence then key", "\x1b[Ax", {keys::Up, 'x'}}, Case{"cr", "\r", {keys::Enter}},
        Case{"lf", "\n", {keys::Enter}}, Case{"cr lf", "\r\n", {keys::Enter}},
        Case{"cr cr", "\r\r", {keys::Enter, keys::Enter}}, Case{"lf cr", "\n\r", {keys::Enter, keys::Enter}},
        Case{"lf lf", "\n\n", {keys::Enter, keys::Enter}}, Case{"cr lf lf", "\r\n\n", {keys::Enter, keys::Enter}},
        Case{"line then key", "AB\r\nC", {'A', 'B', keys::Enter, 'C'}}, Case{"backspace", "\b", {keys::Backspace}},
        Case{"del byte", "\x7f", {keys::Backspace}}, Case{"tab", "\t", {keys::Tab}}, Case{"ctrl a", "\x01", {1}},
        Case{"lone esc", "\x1b", {keys::Esc}}, Case{"esc then letter", "\x1bx", {keys::Esc, 'x'}},
        Case{"esc esc", "\x1b\x1b", {keys::Esc, keys::Esc}},
        Case{"esc then sequence", "\x1b\x1b[B", {keys::Esc, keys::Down}},
        Case{"esc then enter", "\x1b\r", {keys::Esc, keys::Enter}},
        Case{"broken sequence", "\x1b[1\r", {keys::Unknown, keys::Enter}},
        Case{"sequence cut by end", "\x1b[", {keys::Unknown}}, Case{"empty", "", {}}),
    [](const auto& info) {
      std::string name;
      // GoogleTest wants letters, digits and underscores in a test name, and no name twice in a
      // suite: "home 1~" becomes "home_1_". Two cases that differ only in punctuation or blanks
      // would collide. The cast matters because isalnum is undefined for a negative char.
      for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(KeyDecoderScripted, BytesAreCodePage437AsTheyStand) {
  EXPECT_EQ(decodeKeys("\xB0\x82\xFF", Mode::Scripted), (Keys{176, 130, 255}));
  // UTF-8 is not decoded in scripted use: each byte is a character.
  EXPECT_EQ(decodeKeys("\xC3\xA9", Mode::Scripted), (Keys{0xC3, 0xA9}));
}

TEST(KeyDecoderTerminal, TypedUtf8BecomesCodePage437) {
  EXPECT_EQ(decodeKeys("é", Mode::Terminal), (Keys{130}));
  EXPECT_EQ(decodeKeys("Ñ½░", Mode::Terminal), (Keys{165, 171, 176}));
  EXPECT_EQ(decodeKeys("a£b", Mode::Terminal), (Keys{'a', 156, 'b'}));
  // U+00A0, the no-break space, has its own code 255 in the code page and does not fall back to
  // the plain blank, 32.
  EXPECT_EQ(decodeKeys("\xC2\xA0", Mode::Terminal), (Keys{255}));
}

TEST(KeyDecoderTerminal, CharactersCodePage437LacksAreUnknown) {
  EXPECT_EQ(decodeKeys("€", Mode::Terminal), (Keys{keys::Unknown}));
  // The emoji takes four bytes in UTF-8. All four must be used up for the one Unknown, or the rest
  // would show up as more keys before the x.
  EXPECT_EQ(decodeKeys("😀x", Mode::Terminal), (Keys{keys::Unknown, 'x'}));
  // Pictures of control codes are no control keys (the arrow ← is code 27, Esc).
  EXPECT_EQ(decodeKeys("←♪", Mode::Terminal), (Keys{keys::Unknown, keys::Unknown}));
}

TEST(KeyDecoderTerminal, InvalidUtf8IsUnknown) {
  EXPECT_EQ(decodeKeys("\xFF", Mode::Terminal), (Keys{keys::Unknown}));
  EXPECT_EQ(decodeKeys("\x80", Mode::Terminal), (Keys{keys::Unknown}));
  // C0 can never lead a UTF-8 character, so it is refused alone and the stray AF gives a second
  // Unknown. E0 and ED below are lead bytes, so their three bytes are taken together and give one.
  EXPECT_EQ(decodeKeys("\xC0\xAF", Mode::Terminal), (Keys{keys::Unknown, keys::Unknown}));
  EXPECT_EQ(decodeKeys("\xE0\x80\x80", Mode::Terminal), (Keys{keys::Unknown}));  // overlong
  EXPECT_EQ(decodeKeys("\xED\xA0\x80", Mode::Terminal), (Keys{keys::Unknown}));  // surrogate
  // A lead byte cut short: the byte that broke it is the next key.
  EXPECT_EQ(decodeKeys("\xC3X", Mode::Terminal), (Keys{keys::Unknown, 'X'}));
  // The input ends before the third byte: the two bytes already read give one Unknown between
  // them.
  EXPECT_EQ(decodeKeys("\xE2\x94", Mode::Terminal), (Keys{keys::Unknown}));
}

// A source that tells the decoder when a terminal's sequence timed out.
class TimedSource : public ByteSource {
 public:
  // Each string is one burst; a pause (a timeout) lies between bursts.
  explicit TimedSource(std::vector<std::string> bursts) : bursts_(std::move(bursts)) {}
  // The patient read: it steps over the pause into the next burst, and the loop also passes bursts
  // that are empty. It gives -1 only when no burst is left, which means the end of input.
  int next() override {
    while (burst_ < bursts_.size() && position_ >= bursts_[burst_].size()) {
      ++burst_;
      position_ = 0;
    }
    if (burst_ >= bursts_.size()) return -1;
    // Without the cast a byte 0xFF in a signed char would come out as -1 and look like the end of
    // input.
    return static_cast<unsigned char>(bursts_[burst_][position_++]);
  }
  // The read inside a sequence: at the end of the current burst it gives -1, a timeout, and leaves
  // burst_ alone. A later next() can therefore still go on to the bytes after the pause.
  int nextInSequence() override {
    if (burst_ >= bursts_.size() || position_ >= bursts_[burst_].size()) return -1;
    return static_cast<unsigned char>(bursts_[burst_][position_++]);
  }

 private:
  std::vector<std::string> bursts_;
  std::size_t burst_ = 0;
  // Index of the next unread byte in the current burst. It may equal the burst's size: that is the
  // pause, and it lasts until next() moves on.
  std::size_t position_ = 0;
};

// Collects keys until the decoder returns no value, which it does once the bursts are used up.
Keys decodeTimed(std::vector<std::string> bursts) {
  TimedSource source(std::move(bursts));
  KeyDecoder decoder(source, Mode::Terminal);
  Keys keys;
  while (auto k = decoder.next()) keys.push_back(*k);
  return keys;
}

TEST(KeyDecoderTerminal, EscFollowedByNothingWithinTheTimeoutIsEsc) {
  // ESC stands alone in its burst, so the read after it times out and it is the Esc key. The "[A"
  // that follows the pause is then two typed characters, not the rest of Up.
  EXPECT_EQ(decodeTimed({"\x1b", "[A"}), (Keys{keys::Esc, '[', 'A'}));
  EXPECT_EQ(decodeTimed({"\x1b[A"}), (Keys{keys::Up}));
  EXPECT_EQ(decodeTimed({"x\x1b", "\x1b", "y"}), (Keys{'x', keys::Esc, keys::Esc, 'y'}));
}

TEST(KeyDecoderTerminal, CrThenLfLaterIsStillOneEnter) {
  // The CR gives its Enter at once, and the LF one burst later is still dropped as its tail, so
  // the decoder has to remember the CR from one key to the next. The second LF has no CR before it
  // and is an Enter.
  EXPECT_EQ(decodeTimed({"\r", "\n", "\n"}), (Keys{keys::Enter, keys::Enter}));
}

TEST(KeyDecoder, ReadAheadIsKeptForTheNextKey) {
  TimedSource source({"\x1bq"});
  KeyDecoder decoder(source, Mode::Terminal);
  EXPECT_EQ(decoder.next(), keys::Esc);
  // Only by reading q can the decoder tell that the ESC starts no sequence. That byte is held here
  // and must be handed out before the source is asked again, or the key would be lost.
  EXPECT_EQ(decoder.readAhead().size(), 1u);
  EXPECT_EQ(decoder.next(), 'q');
  EXPECT_TRUE(decoder.readAhead().empty());
  EXPECT_EQ(decoder.next(), std::nullopt);
}

}  // namespace
}  // namespace lb
