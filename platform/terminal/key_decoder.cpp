// Key decoding: Enter in its three forms, escape sequences and typed UTF-8.
#include "platform/terminal/key_decoder.h"

#include <string>

#include "platform/terminal/screen.h"

namespace lb {

namespace {

constexpr int kEsc = 0x1B;
constexpr std::size_t kLongestParameters = 16;

bool isParameterByte(int b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(int b) { return b >= 0x20 && b <= 0x2F; }
bool isFinalByte(int b) { return b >= 0x40 && b <= 0x7E; }

// The numbers of a parameter string such as "1;5" (a missing number counts as 0).
std::vector<int> numbers(const std::string& parameters) {
  // The leading 0 makes an empty string give {0}. "1;5" fills it to 1, appends a new 0 at the
  // semicolon and ends as {1, 5}.
  std::vector<int> result{0};
  for (char c : parameters) {
    if (c == ';') {
      result.push_back(0);
    } else if (c >= '0' && c <= '9') {
      // Digits stop counting once the value reaches 10000, so it never exceeds 99999 and cannot
      // overflow.
      if (result.back() < 10000) result.back() = result.back() * 10 + (c - '0');
    } else {
      return {};  // private markers such as "?" or "<": no key of ours
    }
  }
  return result;
}

bool isFunctionKeyNumber(int n) {
  return (n >= 11 && n <= 15) || (n >= 17 && n <= 21) || (n >= 23 && n <= 26) || (n >= 28 && n <= 29) ||
         (n >= 31 && n <= 34);
}

// The key of a cursor-style sequence (ESC [ x or ESC O x) by its final letter.
Key letterKey(int final) {
  switch (final) {
    case 'A': return keys::Up;
    case 'B': return keys::Down;
    case 'C': return keys::Right;
    case 'D': return keys::Left;
    case 'H': return keys::Home;
    case 'F': return keys::End;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return keys::Function;
    default: return keys::Unknown;
  }
}

// ESC [ parameters final, once complete.
Key csiKey(const std::string& parameters, int final) {
  std::vector<int> n = numbers(parameters);
  // An empty list can only mean a private marker, since a valid string yields at least one number.
  if (n.empty() || n.size() > 2) return keys::Unknown;
  const int code = n[0];
  // A missing modifier counts as 1, no modifier key held; 5 is Ctrl.
  const int modifier = n.size() == 2 ? n[1] : 1;
  if (final == '~') {
    // Tested before the modifier, so a function key counts with Shift or Ctrl too: "15;2" is still
    // Function.
    if (isFunctionKeyNumber(code)) return keys::Function;
    if (modifier == 5 && (code == 4 || code == 8)) return keys::CtrlEnd;
    if (modifier != 1) return keys::Unknown;
    switch (code) {
      case 1:
      case 7: return keys::Home;
      case 2: return keys::Insert;
      case 3: return keys::Delete;
      case 4:
      case 8: return keys::End;
      case 5: return keys::PageUp;
      case 6: return keys::PageDown;
      default: return keys::Unknown;
    }
  }
  if (final == '^') {  // rxvt's Ctrl+key form
    return (code == 4 || code == 8) && n.size() == 1 ? keys::CtrlEnd : keys::Unknown;
  }
  const Key key = letterKey(final);
  if (key == keys::Unknown) return key;
  // ESC [ A is Up, but ESC [ P without parameters is no key; the plain form of F1 is ESC O P, read
  // by shiftThree.
  if (parameters.empty()) return key == keys::Function ? keys::Unknown : key;
  // Here the first number is only a placeholder and must be 1. ESC [ 1;5F gives code 1, modifier 5
  // and so CtrlEnd, while 1;5A is Unknown.
  if (code != 1) return keys::Unknown;
  if (key == keys::Function) return key;  // F1 to F4 with Shift, Ctrl or Alt
  if (modifier == 1) return key;
  if (key == keys::End && modifier == 5) return keys::CtrlEnd;
  return keys::Unknown;
}

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  int next() override {
    if (position_ >= bytes_.size()) return -1;
    // The cast keeps bytes from 0x80 up positive; with a signed char, 0xFF would look like the -1
    // that ends the input.
    return static_cast<unsigned char>(bytes_[position_++]);
  }
  int nextInSequence() override { return next(); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace

std::optional<Key> KeyDecoder::next() {
  for (;;) {
    const int b = read();
    if (b < 0) return std::nullopt;
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (b == '\n') continue;
    }
    switch (b) {
      case '\r': skipLineFeed_ = true; return keys::Enter;
      case '\n': return keys::Enter;
      case 0x7F: return keys::Backspace;
      case kEsc: return escape();
      default: break;
    }
    if (mode_ == Mode::Terminal && b >= 0x80) return utf8(b);
    return b;
  }
}

int KeyDecoder::read() {
  if (!pushedBack_.empty()) {
    const int b = pushedBack_.front();
    pushedBack_.pop_front();
    return b;
  }
  return source_.next();
}

int KeyDecoder::readInSequence() {
  if (!pushedBack_.empty()) return read();
  return source_.nextInSequence();
}

void KeyDecoder::pushBack(int byte) {
  // The -1 for "no byte came" is not queued. Front insertion puts the byte ahead of others still
  // waiting, which keeps the input order.
  if (byte >= 0) pushedBack_.push_front(byte);
}

Key KeyDecoder::escape() {
  const int b = readInSequence();
  if (b == '[') return controlSequence();
  if (b == 'O') return shiftThree();
  // ESC ESC [ A therefore gives Esc, then Up, because the second ESC starts a fresh sequence.
  pushBack(b);  // the next key, or nothing
  return keys::Esc;
}

Key KeyDecoder::controlSequence() {
  int b = readInSequence();
  if (b == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
    b = readInSequence();
    if (b >= 'A' && b <= 'E') return keys::Function;
    if (!isFinalByte(b)) pushBack(b);
    return keys::Unknown;
  }
  std::string parameters;
  bool intermediates = false;
  bool tooLong = false;
  while (b >= 0 && (isParameterByte(b) || isIntermediateByte(b))) {
    if (isIntermediateByte(b)) {
      intermediates = true;
    } else if (!intermediates && parameters.size() < kLongestParameters) {
      parameters += static_cast<char>(b);
    } else {
      tooLong = true;  // too many parameters, or one after an intermediate (malformed)
    }
    b = readInSequence();
  }
  if (!isFinalByte(b)) {  // broken off: the stray byte starts the next key
    pushBack(b);
    return keys::Unknown;
  }
  if (intermediates || tooLong) return keys::Unknown;
  return csiKey(parameters, b);
}

Key KeyDecoder::shiftThree() {
  int b = readInSequence();
  bool modified = false;
  while (b >= 0 && isParameterByte(b)) {  // some terminals put a modifier here
    modified = true;
    b = readInSequence();
  }
  if (!isFinalByte(b)) {
    pushBack(b);
    return keys::Unknown;
  }
  const Key key = letterKey(b);
  // ESC O 5 P is still Function, but ESC O 5 A is Unknown: the modifier's value is not kept, so a
  // modified arrow must not pass as a plain one.
  if (modified && key != keys::Function) return keys::Unknown;
  return key;
}

Key KeyDecoder::utf8(int lead) {
  int length = 0;
  char32_t c = 0;
  // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only values past
  // U+10FFFF, so both end in Unknown, as does a stray continuation byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return keys::Unknown;
  }
  for (int i = 1; i < length; ++i) {
    const int b = readInSequence();
    if (b < 0 || (b & 0xC0) != 0x80) {
      // The byte that broke the character starts the next key: 0xC3 followed by 'a' gives Unknown,
      // then 'a'.
      pushBack(b);
      return keys::Unknown;
    }
    // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9, é, which becomes glyph 130.
    c = (c << 6) | static_cast<char32_t>(b & 0x3F);
  }
  // Two-byte overlong forms were already refused by the lead range. 0xE0 0x80 0xAF would decode to
  // 0x2F, a slash, and is caught here.
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  if (overlong || surrogate || c > 0x10FFFF) return keys::Unknown;
  // The result is -1 for a character the code page lacks, which the test for values below 32 turns
  // into Unknown as well.
  const int glyph = unicodeToCp437(c);
  // A typed picture of a control code (such as the arrow glyph of Esc) is no control key.
  if (glyph < 32 || glyph == 0x7F) return keys::Unknown;
  return glyph;
}

std::vector<Key> decodeKeys(std::string_view bytes, KeyDecoder::Mode mode) {
  // The decoder keeps a reference to the source, and the source a view of the bytes, so both must
  // last until the loop ends.
  StringSource source(bytes);
  KeyDecoder decoder(source, mode);
  std::vector<Key> result;
  while (auto key = decoder.next()) result.push_back(*key);
  return result;
}

}  // namespace lb
