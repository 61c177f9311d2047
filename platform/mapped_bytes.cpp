// Read-only mappings of files, and copies out of them that turn a vanished page into a read error.
#include "platform/mapped_bytes.h"

#include <setjmp.h>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace lb {
namespace {

// The copy this thread is making out of a mapping: the bytes it reads and where a
// fault in them resumes.
struct GuardedCopy {
  const std::uint8_t* begin;
  const std::uint8_t* end;
  sigjmp_buf resume;
};

thread_local GuardedCopy* tGuard = nullptr;
struct sigaction gPreviousAction {};
std::once_flag gInstalled;

void onBusError(int signal, siginfo_t* info, void* context) {
  (void)context;
  GuardedCopy* guard = tGuard;
  // si_addr is the faulting address only for a fault the kernel raised (si_code > 0);
  // a SIGBUS sent by kill() carries a sender there instead.
  if (guard != nullptr && info != nullptr && info->si_code > 0) {
    const auto* at = static_cast<const std::uint8_t*>(info->si_addr);
    if (at >= guard->begin && at < guard->end) {
      tGuard = nullptr;
      siglongjmp(guard->resume, 1);
    }
  }
  // Not a copy of ours: the action there was before takes it. A fault recurs as soon
  // as this handler returns; a signal that was sent is raised again.
  ::sigaction(signal, &gPreviousAction, nullptr);
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

// Puts onBusError in place, once; what was there before (the default, or a handler
// that restores the terminal first) stays behind it.
void installBusHandler() {
  struct sigaction current {};
  if (::sigaction(SIGBUS, nullptr, &current) != 0) return;
  struct sigaction action {};
  action.sa_sigaction = onBusError;
  ::sigemptyset(&action.sa_mask);
  // SA_NODEFER: the jump out of the handler leaves SIGBUS unblocked without a system
  // call to restore the signal mask.
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  gPreviousAction = current;
  ::sigaction(SIGBUS, &action, nullptr);
}

}  // namespace

MappedBytes MappedBytes::map(int fd, std::size_t size) {
  if (fd < 0 || size == 0) return {};
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) return {};
  std::call_once(gInstalled, installBusHandler);
  return MappedBytes(static_cast<const std::uint8_t*>(at), size);
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
  if (this != &other) {
    reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedBytes::reset() {
  if (data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

bool MappedBytes::copyOut(std::size_t offset, std::size_t n, std::uint8_t* out) const {
  GuardedCopy guard;
  guard.begin = data_ + offset;
  guard.end = guard.begin + n;
  // savemask 0: no system call per copy (the handler runs with SIGBUS unblocked).
  if (sigsetjmp(guard.resume, 0) != 0) return false;
  tGuard = &guard;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(out, guard.begin, n);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  tGuard = nullptr;
  return true;
}

}  // namespace lb
