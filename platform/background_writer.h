// A thread that writes one file's bytes as they are handed over, while the program goes on making them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lb {

// Owns a thread for one open file. The file's old bytes (when it replaces a file) are
// cut off first, then every buffer handed over is written in order. Beside it, a
// second thread (started once there is something to sync) syncs the data whenever at
// least kSyncBytes have been written since its last sync began: the disk takes a long
// report while it is being made, the sync at its close waits only for the last part,
// and no write ever waits for a sync. On a slow disk each sync takes longer and the
// next one starts only after it, so the syncs grow fewer on their own.
//
// The first failure (of the cut, a write or a sync) is kept; nothing is written after
// it, so the file holds exactly what was written before. The threads end in finish()
// (or when the writer goes); nothing else may use the descriptor meanwhile.
class BackgroundWriter {
 public:
  BackgroundWriter(int fd, bool truncateFirst);
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter() { (void)finish(); }

  // Hands the bytes of `buffer` over and leaves an empty buffer there to fill next (one
  // that came back, when there is one). Waits while kBuffersInFlight are on their way,
  // or kBuffersWhileCutting while the old bytes are still being cut off (that takes
  // milliseconds, and the program goes on making lines meanwhile).
  // 0, or the errno of the first failure: then `buffer` is only emptied.
  int handOver(std::string& buffer);
  // Waits until everything handed over is written, or a failure stopped the writing.
  // 0 or the errno of the first failure.
  int drain();
  // Waits until everything handed over is written (or a failure stopped the writing)
  // and ends the writing thread; a sync under way goes on beside the owner's own sync
  // of the file, and finish() waits for it. 0 or the errno of the first failure so far.
  int finishWrites();
  // finishWrites(), then waits for a sync under way and ends the syncing thread. 0 or
  // the errno of the first failure, the syncing thread's included.
  int finish();
  // The errno of the first failure so far, or 0.
  int error() const { return error_.load(std::memory_order_acquire); }

  static constexpr std::size_t kBuffersInFlight = 6;
  static constexpr std::size_t kBuffersWhileCutting = 24;
  static constexpr std::size_t kSyncBytes = 256 * 1024;

 private:
  void run();
  void syncAlongTheWay();
  void fail(int err);

  const int fd_;
  const bool truncateFirst_;
  std::mutex mutex_;
  std::condition_variable work_;      // for the thread: a buffer, or the end
  std::condition_variable returned_;  // for the owner: a buffer is back
  std::condition_variable syncDue_;   // for the syncing thread: data to sync, or the end
  std::deque<std::string> queue_;
  std::vector<std::string> spare_;
  std::size_t inFlight_ = 0;
  std::uint64_t written_ = 0;  // bytes written so far
  bool finishing_ = false;
  bool stopSyncing_ = false;
  bool cutting_ = false;  // the old bytes are still being cut off
  std::atomic<int> error_{0};
  std::thread syncer_;  // started by the writing thread, joined after it
  std::thread thread_;
};

}  // namespace lb
