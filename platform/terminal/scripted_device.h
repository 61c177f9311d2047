// The console device of scripted use: keys from standard input, nothing shown.
#pragma once

#include "platform/terminal/console_device.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/snapshot_file.h"

namespace lb {

// Keys are read from a file descriptor (standard input) one byte per read, so that no
// byte is taken from the input beyond the key being decoded: a program started by name
// goes on with the very next byte. The only bytes read ahead are the one after an ESC
// (to tell the Esc key from a key sequence) and, after a CR, the byte that may be its LF;
// when the input is a file, finish() gives them back (lseek), so they reach the next
// program too. Nothing is written to standard output; beeps are only counted.
// Input that has ended throws InputEnded; an ESC at the very end is the Esc key.
class ScriptedDevice : public ConsoleDevice {
 public:
  explicit ScriptedDevice(int inputFd = 0, SnapshotFile snapshots = SnapshotFile::fromEnvironment());
  ~ScriptedDevice() override { finish(); }
  ScriptedDevice(const ScriptedDevice&) = delete;
  ScriptedDevice& operator=(const ScriptedDevice&) = delete;

  Key waitKey() override;
  void beep() override { ++beeps_; }
  void present() override { finished_ = false; }
  void finish() override;
  bool showsScreen() const override { return snapshots_.enabled(); }

  int beeps() const { return beeps_; }

 private:
  class Input : public ByteSource {
   public:
    explicit Input(int fd) : fd_(fd) {}
    int next() override;
    int nextInSequence() override { return next(); }
    int fd() const { return fd_; }

   private:
    int fd_;
  };

  void giveBackReadAhead();

  Input input_;
  KeyDecoder decoder_;
  SnapshotFile snapshots_;
  int beeps_ = 0;
  bool finished_ = false;
};

}  // namespace lb
