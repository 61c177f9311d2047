// The console device of a real terminal: raw keys, the 80x25 screen drawn with ANSI sequences.
#pragma once

#include <array>
#include <cstdint>

#include "platform/terminal/console_device.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/snapshot_file.h"

namespace lb {

// On the first present() or waitKey() the terminal goes into raw mode (no echo, keys one
// at a time) and onto its alternate screen; the screen is drawn in UTF-8 (code page 437
// translated), only the rows that changed since the last drawing, and the terminal's
// cursor stands where the screen's cursor is. A terminal smaller than 80x25 is drawn
// instead as a notice asking for at least 80x25 (its size named); keys wait unread in
// the terminal while the notice stands, and the screen is drawn as soon as the window is
// large enough (on the resize signal, or when the size is looked at again every quarter
// second). Auto-wrap is off while the program runs, so column 80 never scrolls.
//
// The terminal is restored (normal screen, cursor shown, the settings it had) on every
// way out: finish(), the destructor, exit() (atexit), std::terminate, and the signals
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, which then end the program with status 128 plus
// the signal number. Ctrl+C is therefore no key: it ends the program, screen restored,
// exit status 130. Ctrl+Z is a plain key (26, which the line editor beeps at); a stop
// sent from outside (SIGTSTP) restores the terminal and takes it back on continuing.
// A resized or continued terminal is drawn again in full.
//
// Esc is told from a key sequence by time: an ESC not followed within 100 ms by "[" or
// "O" is the Esc key. A terminal that hangs up ends the input (InputEnded).
class TerminalDevice : public ConsoleDevice {
 public:
  explicit TerminalDevice(int inputFd = 0, int outputFd = 1, SnapshotFile snapshots = SnapshotFile::fromEnvironment());
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  Key waitKey() override;
  void beep() override;
  void present() override;
  void finish() override;
  // Prints the last screen's rows, down to its last row that holds text, on the
  // terminal's own screen after the alternate screen is left.
  void keepLastScreen() override;
  bool drawsOnTerminal() const override { return true; }

  static constexpr int kSequenceTimeoutMs = 100;

 private:
  class Input : public ByteSource {
   public:
    explicit Input(TerminalDevice& device) : device_(device) {}
    int next() override;
    int nextInSequence() override;

   private:
    TerminalDevice& device_;
  };
  friend class Input;

  void enter();
  void leave();
  void draw(bool everything);
  // Shows the notice for a terminal of `columns` x `rows` (once for each size).
  void drawSizeNotice(int columns, int rows);
  // While the notice stands: waits a little for a resize; false when the terminal hung up.
  bool waitUntilLargeEnough();
  void redrawIfAsked();
  void writeOut(const std::string& bytes) const;

  int inputFd_;
  int outputFd_;
  SnapshotFile snapshots_;
  Input input_;
  KeyDecoder decoder_;
  bool active_ = false;    // raw mode and the alternate screen in force
  bool finished_ = false;  // finish() done, and nothing shown since
  bool shownValid_ = false;
  std::array<std::string, Screen::kRows> shown_{};
  bool tooSmall_ = false;  // the size notice stands in place of the screen
  int noticeColumns_ = 0;
  int noticeRows_ = 0;
};

}  // namespace lb
