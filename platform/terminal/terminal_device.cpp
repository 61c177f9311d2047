// The terminal device: raw mode, the alternate screen, drawing, and restoring on every exit.
#include "platform/terminal/terminal_device.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <string>

#include "platform/error.h"

namespace lb {

namespace {

// Alternate screen, attributes reset, auto-wrap off, screen cleared.
constexpr char kEnterBytes[] = "\x1b[?1049h\x1b[0m\x1b[?7l\x1b[H\x1b[2J";
// Attributes reset, auto-wrap on, cursor shown, normal screen back.
constexpr char kLeaveBytes[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// What the signal handlers need; written only while no handler can run on it.
volatile sig_atomic_t gActive = 0;
volatile sig_atomic_t gRedraw = 0;
int gInputFd = 0;
int gOutputFd = 1;
struct termios gSaved {};
struct termios gRaw {};
TerminalDevice* gDevice = nullptr;
std::terminate_handler gPreviousTerminate = nullptr;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
struct SavedAction {
  int signal;
  struct sigaction action;
  bool installed;
};
SavedAction gSavedActions[std::size(kEndingSignals) + std::size(kFatalSignals) + std::size(kOtherSignals)];

// How often the size is looked at again while the size notice stands, in case no
// resize signal comes.
constexpr int kSizeRecheckMs = 250;

// The terminal's size; false when it cannot be told (then the screen is drawn as it is).
bool windowSize(int fd, int& columns, int& rows) {
  struct winsize size {};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return false;
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

void writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Async-signal-safe: only write(2) and tcsetattr(3).
void restoreTerminal() {
  if (!gActive) return;
  gActive = 0;
  const int saved = errno;
  writeAll(gOutputFd, kLeaveBytes, sizeof kLeaveBytes - 1);
  ::tcsetattr(gInputFd, TCSANOW, &gSaved);
  errno = saved;
}

void takeTerminalBack() {
  const int saved = errno;
  ::tcsetattr(gInputFd, TCSANOW, &gRaw);
  writeAll(gOutputFd, kEnterBytes, sizeof kEnterBytes - 1);
  gActive = 1;
  gRedraw = 1;
  errno = saved;
}

void onEndingSignal(int signal) {
  restoreTerminal();
  ::_exit(128 + signal);
}

// The handler the program had before (a sanitizer's, say), or the default action.
void putBackHandler(int signal) {
  for (const SavedAction& saved : gSavedActions) {
    if (saved.installed && saved.signal == signal) {
      ::sigaction(signal, &saved.action, nullptr);
      return;
    }
  }
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigemptyset(&dfl.sa_mask);
  ::sigaction(signal, &dfl, nullptr);
}

void onFatalSignal(int signal) {
  restoreTerminal();
  putBackHandler(signal);
  ::raise(signal);  // delivered to that handler once this one returns
}

void onStop(int) {
  if (!gActive) {
    // Not ours to handle: stop as usual.
    ::kill(::getpid(), SIGSTOP);
    return;
  }
  restoreTerminal();
  ::kill(::getpid(), SIGSTOP);
  // Continued.
  takeTerminalBack();
}

void onContinue(int) {
  if (gActive) takeTerminalBack();
}

void onResize(int) { gRedraw = 1; }

void install(std::size_t slot, int signal, void (*handler)(int), bool restart) {
  SavedAction& saved = gSavedActions[slot];
  saved.signal = signal;
  saved.installed = false;
  if (::sigaction(signal, nullptr, &saved.action) != 0) return;
  // A signal the program was started to ignore (nohup, a background job) stays ignored.
  if (saved.action.sa_handler == SIG_IGN && signal != SIGCONT && signal != SIGWINCH) return;
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigemptyset(&action.sa_mask);
  for (int s : kEndingSignals) ::sigaddset(&action.sa_mask, s);
  action.sa_flags = restart ? SA_RESTART : 0;
  if (::sigaction(signal, &action, nullptr) == 0) saved.installed = true;
}

void installHandlers() {
  std::size_t slot = 0;
  for (int s : kEndingSignals) install(slot++, s, onEndingSignal, true);
  for (int s : kFatalSignals) install(slot++, s, onFatalSignal, true);
  // No SA_RESTART: a key wait is interrupted so that the screen can be drawn again.
  install(slot++, SIGTSTP, onStop, false);
  install(slot++, SIGCONT, onContinue, false);
  install(slot++, SIGWINCH, onResize, false);
}

void removeHandlers() {
  for (SavedAction& saved : gSavedActions) {
    if (saved.installed) ::sigaction(saved.signal, &saved.action, nullptr);
    saved.installed = false;
  }
}

void onExit() {
  if (gDevice) gDevice->finish();
  restoreTerminal();
}

[[noreturn]] void onTerminate() {
  restoreTerminal();
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

}  // namespace

TerminalDevice::TerminalDevice(int inputFd, int outputFd, SnapshotFile snapshots)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      snapshots_(std::move(snapshots)),
      input_(*this),
      decoder_(input_, KeyDecoder::Mode::Terminal) {}

TerminalDevice::~TerminalDevice() {
  finish();
  if (gDevice == this) gDevice = nullptr;
}

Key TerminalDevice::waitKey() {
  finished_ = false;
  snapshots_.append(screen_);
  present();
  if (auto key = decoder_.next()) return *key;
  throw InputEnded{};
}

void TerminalDevice::beep() { writeOut("\a"); }

void TerminalDevice::present() {
  finished_ = false;
  if (!active_) enter();
  draw(false);
}

void TerminalDevice::finish() {
  if (finished_) return;
  finished_ = true;
  snapshots_.append(screen_);
  leave();
}

void TerminalDevice::keepLastScreen() {
  int last = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (!screen_.rowText(row).empty()) last = row;
  }
  std::string out;
  for (int row = 1; row <= last; ++row) out += screen_.rowText(row) + "\r\n";
  if (!out.empty()) writeOut(out);
}

void TerminalDevice::enter() {
  struct termios saved {};
  if (::tcgetattr(inputFd_, &saved) != 0) saved = {};
  struct termios raw = saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_lflag |= ISIG;  // Ctrl+C and Ctrl+\ stay signals
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
#ifdef VDSUSP
  raw.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif

  gInputFd = inputFd_;
  gOutputFd = outputFd_;
  gSaved = saved;
  gRaw = raw;
  gDevice = this;
  static bool hooksSet = false;
  if (!hooksSet) {
    hooksSet = true;
    std::atexit(onExit);
    gPreviousTerminate = std::set_terminate(onTerminate);
  }
  installHandlers();
  // TCSADRAIN, not TCSAFLUSH: keys typed ahead (while the previous program ended) are kept.
  ::tcsetattr(inputFd_, TCSADRAIN, &raw);
  writeAll(outputFd_, kEnterBytes, sizeof kEnterBytes - 1);
  gActive = 1;
  gRedraw = 0;
  active_ = true;
  shownValid_ = false;
}

void TerminalDevice::leave() {
  if (!active_) return;
  active_ = false;
  if (gActive) {
    gActive = 0;
    writeAll(outputFd_, kLeaveBytes, sizeof kLeaveBytes - 1);
    ::tcsetattr(inputFd_, TCSADRAIN, &gSaved);
  }
  removeHandlers();
}

void TerminalDevice::redrawIfAsked() {
  if (!gRedraw || !active_) return;
  gRedraw = 0;
  draw(true);
}

void TerminalDevice::draw(bool everything) {
  int columns = 0;
  int rows = 0;
  if (windowSize(outputFd_, columns, rows) && (columns < Screen::kColumns || rows < Screen::kRows)) {
    drawSizeNotice(columns, rows);
    return;
  }
  if (tooSmall_) {
    tooSmall_ = false;
    everything = true;
  }
  if (everything) shownValid_ = false;
  std::string out = "\x1b[?25l";
  if (!shownValid_) out += "\x1b[H\x1b[2J";
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string glyphs = screen_.rowGlyphs(row);
    if (shownValid_ && shown_[row - 1] == glyphs) continue;
    out += "\x1b[" + std::to_string(row) + ";1H";
    for (char c : glyphs) out += cp437ToUtf8(static_cast<std::uint8_t>(c));
    shown_[row - 1] = std::move(glyphs);
  }
  shownValid_ = true;
  out += "\x1b[" + std::to_string(screen_.row()) + ";" + std::to_string(screen_.column()) + "H";
  out += "\x1b[?25h";
  writeOut(out);
}

void TerminalDevice::drawSizeNotice(int columns, int rows) {
  if (tooSmall_ && columns == noticeColumns_ && rows == noticeRows_) return;
  tooSmall_ = true;
  noticeColumns_ = columns;
  noticeRows_ = rows;
  shownValid_ = false;  // the whole screen is drawn again once the window is large enough
  // Short lines, so that they show even in a very small window.
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  writeOut(
      "\x1b[?25l\x1b[H\x1b[2J"
      "This screen needs a terminal of\r\n"
      "at least 80x25; this one is " +
      size +
      ".\r\n"
      "Please make the window larger.\r\n");
}

bool TerminalDevice::waitUntilLargeEnough() {
  // Keys stay unread in the terminal meanwhile; only a hang-up is looked for.
  struct pollfd p = {inputFd_, 0, 0};
  const int ready = ::poll(&p, 1, kSizeRecheckMs);
  if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return false;
  draw(false);  // the notice again for a new size, or the screen once it fits
  return true;
}

void TerminalDevice::writeOut(const std::string& bytes) const { writeAll(outputFd_, bytes.data(), bytes.size()); }

int TerminalDevice::Input::next() {
  for (;;) {
    device_.redrawIfAsked();
    if (device_.tooSmall_) {
      if (!device_.waitUntilLargeEnough()) return -1;  // the terminal hung up
      continue;
    }
    struct pollfd p = {device_.inputFd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return -1;
    unsigned char byte = 0;
    const ssize_t n = ::read(device_.inputFd_, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return -1;  // the terminal hung up
  }
}

int TerminalDevice::Input::nextInSequence() {
  struct pollfd p = {device_.inputFd_, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&p, 1, kSequenceTimeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return -1;
  unsigned char byte = 0;
  ssize_t n;
  do {
    n = ::read(device_.inputFd_, &byte, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? byte : -1;
}

}  // namespace lb
