// The terminal device on a pseudo-terminal: raw mode, drawing, keys, and restoring the
// terminal at finish, on signals and when an exception escapes.
#include "platform/terminal/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/error.h"

namespace lb {
namespace {

constexpr char kEnterAlternate[] = "\x1b[?1049h";
constexpr char kLeaveAlternate[] = "\x1b[?1049l";

// A pseudo-terminal of 80x25: the program side (slave) and the user's side (master).
class Pty {
 public:
  Pty() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
      throw std::runtime_error("no pseudo-terminal");
    }
    name_ = ::ptsname(master_);
    slave_ = ::open(name_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) throw std::runtime_error("cannot open " + name_);
    resize(80, 25);
  }
  void resize(int columns, int rows) const {
    struct winsize size {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ::ioctl(master_, TIOCSWINSZ, &size);
  }
  ~Pty() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  int master() const { return master_; }
  int slave() const { return slave_; }
  const std::string& name() const { return name_; }
  void closeMaster() {
    ::close(master_);
    master_ = -1;
  }

  void type(const std::string& bytes) const {
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("cannot type");
    }
  }
  // What the program drew, read until `needle` shows up (or the time is over).
  std::string readUntil(const std::string& needle, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (shown_.find(needle) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      struct pollfd p {
        master_, POLLIN, 0
      };
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      shown_.append(buffer, static_cast<std::size_t>(n));
    }
    return shown_;
  }
  // Everything drawn so far, and forget it.
  std::string take(int waitMs = 50) {
    readUntil("\x01\x02never", waitMs);
    std::string all;
    all.swap(shown_);
    return all;
  }
  struct termios settings() const {
    struct termios t {};
    ::tcgetattr(slave_, &t);
    return t;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string name_;
  std::string shown_;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TerminalDevice, RawModeWhileWaitingAndRestoredAtFinish) {
  Pty pty;
  const struct termios before = pty.settings();
  ASSERT_TRUE(before.c_lflag & ECHO);
  ASSERT_TRUE(before.c_lflag & ICANON);
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.screen().write("HI\xB0");
  device.present();  // raw mode from here: keys typed before it would be line-edited
  pty.type("x");
  EXPECT_EQ(device.waitKey(), 'x');
  const struct termios raw = pty.settings();
  EXPECT_FALSE(raw.c_lflag & ECHO);
  EXPECT_FALSE(raw.c_lflag & ICANON);
  EXPECT_TRUE(raw.c_lflag & ISIG);  // Ctrl+C still ends the program
  EXPECT_FALSE(raw.c_iflag & ICRNL);
  const std::string drawn = pty.take();
  EXPECT_TRUE(contains(drawn, kEnterAlternate));
  EXPECT_TRUE(contains(drawn, "\x1b[1;1HHI\u2591 "));
  EXPECT_TRUE(contains(drawn, "\x1b[1;4H"));  // the cursor behind the text
  device.finish();
  const std::string after = pty.take();
  EXPECT_TRUE(contains(after, kLeaveAlternate));
  const struct termios restored = pty.settings();
  EXPECT_EQ(restored.c_lflag, before.c_lflag);
  EXPECT_EQ(restored.c_iflag, before.c_iflag);
  device.finish();  // once only
  EXPECT_EQ(pty.take(), "");
}

TEST(TerminalDevice, PresentDrawsOnlyTheRowsThatChanged) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.screen().write("ROW ONE");
  device.present();
  const std::string first = pty.take();
  EXPECT_TRUE(contains(first, "\x1b[1;1HROW ONE"));
  EXPECT_TRUE(contains(first, "\x1b[25;1H"));
  device.screen().moveTo(3, 5);
  device.screen().write("three");
  device.present();
  const std::string second = pty.take();
  EXPECT_TRUE(contains(second, "\x1b[3;1H    three"));
  EXPECT_FALSE(contains(second, "\x1b[1;1H"));
  EXPECT_FALSE(contains(second, "\x1b[25;1H"));
  EXPECT_TRUE(contains(second, "\x1b[3;10H"));
  device.finish();
}

// A program that ends for good leaves its last screen's text on the terminal's own
// screen, down to the last row that holds text; an empty screen leaves nothing.
TEST(TerminalDevice, KeepLastScreenPrintsItsTextAfterLeaving) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.screen().write("BANNER");
  device.screen().moveTo(3, 15);
  device.screen().write("*** MESSAGE \xB0 ***");
  device.present();
  pty.take();
  device.finish();
  device.keepLastScreen();
  const std::string after = pty.take();
  const std::size_t left = after.find(kLeaveAlternate);
  ASSERT_NE(left, std::string::npos);
  std::string text = after.substr(after.find("BANNER"));
  std::erase(text, '\r');  // the restored terminal may turn a line feed into CR LF itself
  EXPECT_EQ(text, "BANNER\n\n              *** MESSAGE \u2591 ***\n");
  EXPECT_LT(left, after.find("BANNER"));

  TerminalDevice cleared(pty.slave(), pty.slave(), SnapshotFile(""));
  cleared.present();
  pty.take();
  cleared.finish();
  cleared.keepLastScreen();
  EXPECT_EQ(pty.take().find('\n'), std::string::npos);
}

TEST(TerminalDevice, ControlCodesInTheDataAreDrawnAsGlyphs) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.screen().write("A\x1b[2JB\r\n\x07");
  device.present();
  const std::string drawn = pty.take();
  EXPECT_TRUE(contains(drawn, "A\u2190[2JB\u266A\u25D9\u2022"));
  device.finish();
}

TEST(TerminalDevice, KeysFromTheTerminal) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.present();  // raw mode before typing, or the terminal itself edits the line
  pty.type("\x1b[A\r\xC3\xA9\x7f");
  EXPECT_EQ(device.waitKey(), keys::Up);
  EXPECT_EQ(device.waitKey(), keys::Enter);
  EXPECT_EQ(device.waitKey(), 130);  // é
  EXPECT_EQ(device.waitKey(), keys::Backspace);
  pty.type("\x1b");  // alone: Esc once the short wait is over
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(device.waitKey(), keys::Esc);
  EXPECT_GE(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(TerminalDevice::kSequenceTimeoutMs - 10));
  device.finish();
}

// Too small a window shows the notice in place of the screen, and a key typed meanwhile
// waits; once the window is 80x25 (found without a resize signal, which a terminal that
// is not the program's own does not send), the screen is drawn whole and the key taken.
TEST(TerminalDevice, ASmallWindowShowsTheNoticeAndHoldsKeysUntilItIsLargeEnough) {
  Pty pty;
  pty.resize(60, 18);
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.screen().write("ROW ONE");
  device.present();
  const std::string notice = pty.take();
  EXPECT_TRUE(contains(notice, "at least 80x25; this one is 60x18."));
  EXPECT_FALSE(contains(notice, "ROW ONE"));
  pty.type("X");
  std::thread enlarge([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pty.resize(80, 25);
  });
  const auto start = std::chrono::steady_clock::now();
  const Key key = device.waitKey();
  const auto waited = std::chrono::steady_clock::now() - start;
  enlarge.join();
  EXPECT_EQ(key, 'X');
  EXPECT_GE(waited, std::chrono::milliseconds(390));
  EXPECT_TRUE(contains(pty.take(), "\x1b[1;1HROW ONE"));
  device.finish();
}

TEST(TerminalDevice, AHangUpWhileTheNoticeStandsEndsTheInput) {
  Pty pty;
  pty.resize(79, 25);
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.present();
  EXPECT_TRUE(contains(pty.take(), "this one is 79x25."));
  pty.closeMaster();
  EXPECT_THROW(device.waitKey(), InputEnded);
}

TEST(TerminalDevice, AHangUpEndsTheInput) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.present();
  pty.take();
  pty.closeMaster();
  EXPECT_THROW(device.waitKey(), InputEnded);
}

TEST(TerminalDevice, AWaitAfterFinishTakesTheTerminalAgain) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.present();
  device.finish();
  pty.take();
  device.screen().write("again");
  pty.type("k");  // a plain letter waits in the terminal until raw mode takes it
  EXPECT_EQ(device.waitKey(), 'k');
  const std::string drawn = pty.take();
  EXPECT_TRUE(contains(drawn, kEnterAlternate));
  EXPECT_TRUE(contains(drawn, "again"));
  EXPECT_FALSE(pty.settings().c_lflag & ECHO);
  device.finish();
  EXPECT_TRUE(pty.settings().c_lflag & ECHO);
}

TEST(TerminalDevice, BeepRingsTheBell) {
  Pty pty;
  TerminalDevice device(pty.slave(), pty.slave(), SnapshotFile(""));
  device.present();
  pty.take();
  device.beep();
  EXPECT_EQ(pty.take(), "\a");
  device.finish();
}

// Runs `body` in a child whose controlling terminal is the pty's slave; returns its pid.
template <class Body>
pid_t inChild(const Pty& pty, Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    const int fd = ::open(pty.name().c_str(), O_RDWR);  // becomes the controlling terminal
    if (fd < 0) ::_exit(99);
    ::ioctl(fd, TIOCSCTTY, 0);
    const int quiet = ::open("/dev/null", O_WRONLY);  // no "terminate called" in the test log
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    // As out of main: an exception that escapes ends in std::terminate.
    [&]() noexcept { body(fd); }();  // NOLINT(bugprone-exception-escape): terminate on purpose, as above
    ::_exit(98);
  }
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

void waitingForKeys(int fd) {
  TerminalDevice device(fd, fd, SnapshotFile(""));
  device.screen().write("READY");
  for (;;) device.waitKey();
}

TEST(TerminalDeviceSignals, CtrlCRestoresTheTerminalAndExitsWith130) {
  Pty pty;
  const struct termios before = pty.settings();
  const pid_t pid = inChild(pty, waitingForKeys);
  ASSERT_TRUE(contains(pty.readUntil("READY"), "READY"));
  pty.type("\x03");
  const int status = waitFor(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_TRUE(contains(pty.readUntil(kLeaveAlternate), kLeaveAlternate));
  EXPECT_EQ(pty.settings().c_lflag, before.c_lflag);
}

TEST(TerminalDeviceSignals, TermAndHangUpSignalsRestoreTheTerminal) {
  for (int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    Pty pty;
    const struct termios before = pty.settings();
    const pid_t pid = inChild(pty, waitingForKeys);
    ASSERT_TRUE(contains(pty.readUntil("READY"), "READY"));
    ::kill(pid, signal);
    const int status = waitFor(pid);
    ASSERT_TRUE(WIFEXITED(status)) << signal;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(contains(pty.readUntil(kLeaveAlternate), kLeaveAlternate)) << signal;
    EXPECT_EQ(pty.settings().c_lflag, before.c_lflag) << signal;
  }
}

TEST(TerminalDeviceSignals, AnEscapingExceptionRestoresTheTerminal) {
  Pty pty;
  const struct termios before = pty.settings();
  const pid_t pid = inChild(pty, [](int fd) {
    static TerminalDevice device(fd, fd, SnapshotFile(""));  // never destroyed on the way out
    device.screen().write("READY");
    device.present();
    throw std::runtime_error("escapes main");
  });
  const int status = waitFor(pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  EXPECT_TRUE(contains(pty.readUntil(kLeaveAlternate), kLeaveAlternate));
  EXPECT_EQ(pty.settings().c_lflag, before.c_lflag);
}

TEST(TerminalDeviceSignals, ExitRestoresTheTerminal) {
  Pty pty;
  const struct termios before = pty.settings();
  const pid_t pid = inChild(pty, [](int fd) {
    auto* device = new TerminalDevice(fd, fd, SnapshotFile(""));  // left for exit() to handle
    device->present();
    std::exit(7);
  });
  const int status = waitFor(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_TRUE(contains(pty.readUntil(kLeaveAlternate), kLeaveAlternate));
  EXPECT_EQ(pty.settings().c_lflag, before.c_lflag);
}

}  // namespace
}  // namespace lb
