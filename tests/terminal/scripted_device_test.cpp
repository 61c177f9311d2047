// Scripted use: keys from a file descriptor, LBSCREEN snapshots, input that ends.
#include "platform/terminal/scripted_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/error.h"

namespace lb {
namespace {

// Runs ScriptedDevice over real pipes and files. A waitKey() first appends a snapshot of the
// screen, then reads one key; finish() appends a last one, and the destructor does the same for a
// device not yet finished. SnapshotFile("") takes no snapshots. The descriptor belongs to the
// test, which closes it itself, so several devices in turn can read on from where the one before
// stopped.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lbterm-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file holding `bytes`, opened for reading.
int inputFile(const TempDir& dir, const std::string& bytes) {
  const std::string path = dir.file("keys");
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before it is opened for reading.
  std::ofstream(path, std::ios::binary) << bytes;
  return ::open(path.c_str(), O_RDONLY);
}

// A pipe holding `bytes`, its writing end closed: the read end.
int inputPipe(const std::string& bytes) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  // Nobody reads from the pipe yet, so `bytes` must fit into its buffer, or this write would block
  // for ever.
  if (::write(fds[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("write");
  }
  ::close(fds[1]);
  return fds[0];
}

const std::string kBlankScreen = std::string(25, '\n') + "\f\n";

TEST(ScriptedDevice, KeysComeFromTheInputAndEndWithInputEnded) {
  const int fd = inputPipe("a\x1b[A\r\n\x1b");
  ScriptedDevice device(fd, SnapshotFile(""));
  EXPECT_EQ(device.waitKey(), 'a');
  EXPECT_EQ(device.waitKey(), keys::Up);
  EXPECT_EQ(device.waitKey(), keys::Enter);
  EXPECT_EQ(device.waitKey(), keys::Esc);  // an ESC at the very end is the Esc key
  EXPECT_THROW(device.waitKey(), InputEnded);
  // The end of input lasts: a further wait throws again and does not hang.
  EXPECT_THROW(device.waitKey(), InputEnded);
  ::close(fd);
}

TEST(ScriptedDevice, EmptyInputEndsAtTheFirstWait) {
  const int fd = inputPipe("");
  ScriptedDevice device(fd, SnapshotFile(""));
  EXPECT_THROW(device.waitKey(), InputEnded);
  ::close(fd);
}

TEST(ScriptedDevice, BeepsAreOnlyCounted) {
  const int fd = inputPipe("");
  ScriptedDevice device(fd, SnapshotFile(""));
  device.beep();
  device.beep();
  EXPECT_EQ(device.beeps(), 2);
  ::close(fd);
}

// Scripted use shows its screen only to LBSCREEN: without it nobody sees the screen.
TEST(ScriptedDevice, ShowsTheScreenOnlyWithSnapshots) {
  TempDir dir;
  const int fd = inputPipe("");
  EXPECT_FALSE(ScriptedDevice(fd, SnapshotFile("")).showsScreen());
  EXPECT_TRUE(ScriptedDevice(fd, SnapshotFile(dir.file("screen.txt"))).showsScreen());
  ::close(fd);
}

TEST(ScriptedDevice, SnapshotBeforeEveryKeyAndOnceAtFinish) {
  TempDir dir;
  const std::string screenFile = dir.file("screen.txt");
  const int fd = inputPipe("xy");
  {
    ScriptedDevice device(fd, SnapshotFile(screenFile));
    device.screen().write("HELLO  ");
    EXPECT_EQ(device.waitKey(), 'x');
    device.screen().newLine();
    device.screen().put(176);
    EXPECT_EQ(device.waitKey(), 'y');
    device.finish();
    device.finish();  // once only
  }                   // the destructor finds the device finished
  const std::string first = "HELLO\n" + std::string(24, '\n') + "\f\n";
  const std::string second = "HELLO\n\u2591\n" + std::string(23, '\n') + "\f\n";
  // `first` was taken before x, `second` before y, and `second` again by the first finish(), with
  // the screen unchanged since. The second finish() and the destructor add nothing.
  EXPECT_EQ(readAll(screenFile), first + second + second);
  ::close(fd);
}

TEST(ScriptedDevice, AWaitAfterFinishStartsANewSession) {
  TempDir dir;
  const std::string screenFile = dir.file("screen.txt");
  const int fd = inputPipe("k");
  ScriptedDevice device(fd, SnapshotFile(screenFile));
  device.finish();
  EXPECT_EQ(device.waitKey(), 'k');
  device.finish();
  device.finish();
  // One from the first finish(), one from the wait and one from the finish() after it. The wait
  // makes the device unfinished again, so that finish() counts, and the last one adds nothing.
  EXPECT_EQ(readAll(screenFile), kBlankScreen + kBlankScreen + kBlankScreen);
  ::close(fd);
}

TEST(ScriptedDevice, SnapshotsAreAppendedToWhatTheFileHolds) {
  TempDir dir;
  const std::string screenFile = dir.file("screen.txt");
  std::ofstream(screenFile) << "earlier program\n";
  const int fd = inputPipe("");
  {
    ScriptedDevice device(fd, SnapshotFile(screenFile));
    EXPECT_THROW(device.waitKey(), InputEnded);
  }
  // Two blank screens although no key came: the wait takes its snapshot before it finds the input
  // ended, and the destructor adds the closing one.
  EXPECT_EQ(readAll(screenFile), "earlier program\n" + kBlankScreen + kBlankScreen);
  ::close(fd);
}

TEST(ScriptedDevice, LbscreenComesFromTheEnvironment) {
  TempDir dir;
  const std::string screenFile = dir.file("env-screen.txt");
  ::setenv("LBSCREEN", screenFile.c_str(), 1);
  const int fd = inputPipe("");
  { ScriptedDevice device(fd); }
  ::unsetenv("LBSCREEN");
  // No key was waited for, so the one snapshot is the destructor's.
  EXPECT_EQ(readAll(screenFile), kBlankScreen);
  ::close(fd);
}

TEST(ScriptedDevice, ReadsNoFurtherThanTheKeyItDecodes) {
  // The next program (after an exec) reads on from the same input.
  const int fd = inputPipe("AB\x1b[A!");
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    // A pipe cannot take bytes back, so the device may not fetch a whole buffer: anything read
    // beyond A would be lost to the next device.
    EXPECT_EQ(device.waitKey(), 'A');
  }
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    EXPECT_EQ(device.waitKey(), 'B');
    // The final A completes the sequence, so no further byte is needed and the "!" stays in the
    // pipe.
    EXPECT_EQ(device.waitKey(), keys::Up);
  }
  char rest = 0;
  EXPECT_EQ(::read(fd, &rest, 1), 1);
  EXPECT_EQ(rest, '!');
  ::close(fd);
}

TEST(ScriptedDevice, FinishGivesReadAheadBackToAFile) {
  TempDir dir;
  const int fd = inputFile(dir,
                           "\x1bZ"
                           "Q\r\nW");
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    EXPECT_EQ(device.waitKey(), keys::Esc);  // Z was read to tell Esc from a sequence
    // The file's read position must go back by one byte, from 2 to 1, or the next device would
    // start at Q and the Z would be lost.
    device.finish();
  }
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    EXPECT_EQ(device.waitKey(), 'Z');
    EXPECT_EQ(device.waitKey(), 'Q');
    EXPECT_EQ(device.waitKey(), keys::Enter);
    device.finish();  // the LF of the CR LF goes with the Enter
  }
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    // The device before left the read position at 5, after ESC, Z, Q, CR and LF. Had the LF stayed
    // in the file, this device would see a second Enter here.
    EXPECT_EQ(device.waitKey(), 'W');
    EXPECT_THROW(device.waitKey(), InputEnded);
  }
  ::close(fd);
}

TEST(ScriptedDevice, FinishAfterCrLeavesAnotherKeyInTheFile) {
  TempDir dir;
  const int fd = inputFile(dir, "\rX");
  {
    ScriptedDevice device(fd, SnapshotFile(""));
    // The destructor does the finishing here. The byte after the CR is no LF, so it has to be in
    // the file still when the next device starts.
    EXPECT_EQ(device.waitKey(), keys::Enter);
  }
  ScriptedDevice device(fd, SnapshotFile(""));
  EXPECT_EQ(device.waitKey(), 'X');
  ::close(fd);
}

}  // namespace
}  // namespace lb
