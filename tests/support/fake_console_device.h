// Test support: a console device whose keys come from a script and which keeps its
// snapshots and beeps in memory.
//
//   lb::FakeConsoleDevice device("HOUSE\r" "\x1b[A" "y");  // bytes decoded as scripted input
//   lb::FakeConsoleDevice keys({'Y', lb::keys::Enter, lb::keys::CtrlEnd});  // or keys as they are
//   lb::Console console(device);
//   ... run the code under test ...
//   EXPECT_EQ(device.row(3), "              *** NO FILES ***");   // a row, trailing blanks trimmed
//   EXPECT_EQ(device.beeps(), 1);
//   EXPECT_EQ(device.snapshots().size(), 4u);  // one per key wait, one per finish()
//   EXPECT_TRUE(device.anySnapshotHolds("---REPORT PREPARED---"));
//
// The string form is decoded exactly as a program's standard input would be (CR, LF or
// CR LF is one Enter, escape sequences such as "\x1b[A" are keys, other bytes are code
// page 437 characters); addKeys() appends more. When the keys run out, waitKey() throws
// InputEnded, as a script does. waitKey() records the screen's snapshot before it
// takes a key, as the real devices do; finish() records one more, once per session
// (a waitKey() or present() after it starts a new one). Nothing is drawn anywhere.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/terminal/console_device.h"
#include "platform/terminal/key_decoder.h"

namespace lb {

class FakeConsoleDevice : public ConsoleDevice {
 public:
  explicit FakeConsoleDevice(std::string_view script = {}) { addKeys(script); }
  explicit FakeConsoleDevice(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // More keys after the ones given so far.
  void addKeys(std::string_view script) {
    for (Key k : decodeKeys(script)) keys_.push_back(k);
  }
  void addKey(Key key) { keys_.push_back(key); }

  Key waitKey() override {
    finished_ = false;
    snapshots_.push_back(screen_.snapshot());
    if (next_ >= keys_.size()) throw InputEnded{};
    return keys_[next_++];
  }
  void beep() override { ++beeps_; }
  void present() override {
    finished_ = false;
    ++presents_;
  }
  bool showsScreen() const override { return showsScreen_; }
  // A device nobody sees (scripted use without LBSCREEN); snapshots are still kept.
  void hideScreen() { showsScreen_ = false; }
  void finish() override {
    if (finished_) return;
    finished_ = true;
    ++finishes_;
    snapshots_.push_back(screen_.snapshot());
  }

  // A row (1 to 25) in UTF-8, trailing blanks trimmed.
  std::string row(int r) const { return screen_.rowText(r); }
  // The whole screen as a snapshot (25 lines and the form-feed line).
  std::string text() const { return screen_.snapshot(); }
  const std::vector<std::string>& snapshots() const { return snapshots_; }
  // Whether some snapshot so far holds `text`.
  bool anySnapshotHolds(std::string_view text) const {
    return std::any_of(snapshots_.begin(), snapshots_.end(),
                       [text](const std::string& s) { return s.find(text) != std::string::npos; });
  }
  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  int finishes() const { return finishes_; }
  // Keys not yet taken.
  std::size_t keysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  std::vector<std::string> snapshots_;
  int beeps_ = 0;
  int presents_ = 0;
  int finishes_ = 0;
  bool finished_ = false;
  bool showsScreen_ = true;
};

}  // namespace lb
