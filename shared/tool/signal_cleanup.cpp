// Names held for the signal handler in fixed places, set and cleared so that it never sees half a name.
#include "shared/tool/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace lb::tool {
namespace {

enum State : int { kFree = 0, kTaken = 1, kArmed = 2 };

struct Slot {
  volatile sig_atomic_t state = kFree;
  volatile sig_atomic_t directory = 0;  // removed by rmdir, after the files
  char path[4096] = {};
};

// Static storage: the handler may not allocate, and reads only what is armed.
Slot gSlots[kMostTemporaries];

extern "C" void onEndingSignal(int signal) {
  const int savedErrno = errno;
  for (Slot& slot : gSlots) {
    if (slot.state == kArmed && slot.directory == 0) ::unlink(slot.path);
  }
  // Directories within directories: each pass removes those left empty by the one before.
  for (std::size_t pass = 0; pass < kMostTemporaries; ++pass) {
    bool removed = false;
    for (Slot& slot : gSlots) {
      if (slot.state == kArmed && slot.directory != 0 && ::rmdir(slot.path) == 0) {
        slot.state = kTaken;
        removed = true;
      }
    }
    if (!removed) break;
  }
  errno = savedErrno;
  ::raise(signal);  // the action is the default again (SA_RESETHAND), delivered on return
}

void removeTemporariesOn(int signal) {
  struct sigaction current {};
  if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

RemovalSlot::RemovalSlot() {
  for (index_ = 0; index_ < kMostTemporaries; ++index_) {
    if (gSlots[index_].state == kFree) {
      gSlots[index_].state = kTaken;
      return;
    }
  }
  throw std::logic_error("more temporary files at once than the signal handler holds");
}

RemovalSlot::~RemovalSlot() { gSlots[index_].state = kFree; }

void RemovalSlot::arm(const std::filesystem::path& path) noexcept { armAs(path, false); }

void RemovalSlot::armDirectory(const std::filesystem::path& path) noexcept { armAs(path, true); }

void RemovalSlot::armAs(const std::filesystem::path& path, bool directory) noexcept {
  Slot& slot = gSlots[index_];
  slot.state = kTaken;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  slot.directory = directory ? 1 : 0;
  const std::string& text = path.native();
  if (text.size() >= sizeof slot.path) return;
  std::memcpy(slot.path, text.c_str(), text.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  slot.state = kArmed;
}

void RemovalSlot::disarm() noexcept { gSlots[index_].state = kTaken; }

void removeTemporariesOnSignals() {
  for (int signal :
       {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,
        SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSYS}) {
    removeTemporariesOn(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) removeTemporariesOn(signal);
}

}  // namespace lb::tool
