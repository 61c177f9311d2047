// Turns the bytes a keyboard sends (a terminal's, or a script's) into keys.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/terminal/keys.h"

namespace lb {

// Where the decoder's bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The first byte of a key, waiting as long as it takes; -1 when input has ended.
  virtual int next() = 0;
  // A further byte of an escape sequence or a UTF-8 character already begun: a
  // terminal waits a short time for it, a script as long as it takes. -1: none came.
  virtual int nextInSequence() = 0;
};

// Decodes keys:
// - CR, LF or the pair CR LF is one Enter (13); the DEL byte (127) is Backspace (8).
// - ESC [ ... and ESC O ... are the usual VT100/xterm key sequences (arrows, Home, End,
//   Ins, Del, Ctrl+End, page keys, function keys); any other complete sequence is
//   keys::Unknown. An ESC followed by anything else, or by nothing, is the Esc key, and
//   the byte after it is decoded as the next key.
// - Terminal: typed UTF-8 becomes its code page 437 character; bytes that are not valid
//   UTF-8, and characters code page 437 lacks, are keys::Unknown.
// - Scripted: every other byte is its code page 437 character as it stands.
class KeyDecoder {
 public:
  enum class Mode { Terminal, Scripted };

  KeyDecoder(ByteSource& source, Mode mode) : source_(source), mode_(mode) {}

  // The next key; nothing when input has ended before a key began.
  std::optional<Key> next();

  // Bytes read ahead that belong to keys not yet returned (at most a few).
  const std::deque<int>& readAhead() const { return pushedBack_; }
  // True when the last key was a CR, so an LF that follows belongs to it.
  bool lineFeedPending() const { return skipLineFeed_; }
  // Forgets the read-ahead bytes and a pending LF (the input was given back).
  void forgetReadAhead() {
    pushedBack_.clear();
    skipLineFeed_ = false;
  }

 private:
  int read();
  int readInSequence();
  void pushBack(int byte);
  Key escape();
  Key controlSequence();
  Key shiftThree();
  Key utf8(int lead);

  ByteSource& source_;
  Mode mode_;
  std::deque<int> pushedBack_;
  bool skipLineFeed_ = false;
};

// Every key in `bytes`, decoded as a script or a terminal would send them.
std::vector<Key> decodeKeys(std::string_view bytes, KeyDecoder::Mode mode = KeyDecoder::Mode::Scripted);

}  // namespace lb
