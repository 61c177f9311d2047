// A thread that writes one file's bytes as they are handed over, while the program goes on making them.
#include "platform/background_writer.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/fd_io.h"

namespace lb {

BackgroundWriter::BackgroundWriter(int fd, bool truncateFirst)
    : fd_(fd), truncateFirst_(truncateFirst), cutting_(truncateFirst) {
  // The thread allocates nothing: a thread's first allocation sets up a heap of its own.
  spare_.reserve(kBuffersWhileCutting + 1);
  thread_ = std::thread([this] { run(); });
}

int BackgroundWriter::handOver(std::string& buffer) {
  std::unique_lock<std::mutex> lock(mutex_);
  returned_.wait(lock, [this] {
    return inFlight_ < (cutting_ ? kBuffersWhileCutting : kBuffersInFlight) || error() != 0;
  });
  if (int err = error()) {
    buffer.clear();
    return err;
  }
  queue_.push_back(std::move(buffer));
  ++inFlight_;
  buffer = std::string();
  if (!spare_.empty()) {
    buffer = std::move(spare_.back());
    spare_.pop_back();
  }
  work_.notify_one();
  return 0;
}

int BackgroundWriter::drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  returned_.wait(lock, [this] { return inFlight_ == 0 || error() != 0; });
  return error();
}

int BackgroundWriter::finishWrites() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finishing_ = true;
    work_.notify_one();
  }
  if (thread_.joinable()) thread_.join();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopSyncing_ = true;
    syncDue_.notify_one();
  }
  return error();
}

int BackgroundWriter::finish() {
  (void)finishWrites();
  if (syncer_.joinable()) syncer_.join();
  return error();
}

void BackgroundWriter::fail(int err) {
  int none = 0;
  error_.compare_exchange_strong(none, err, std::memory_order_acq_rel);
}

void BackgroundWriter::run() {
  // Nothing handed over reaches the file before its old bytes are gone.
  if (truncateFirst_) {
    if (int err = fdio::truncateTo(fd_, 0)) fail(err);
  }
  std::unique_lock<std::mutex> lock(mutex_);
  cutting_ = false;
  for (;;) {
    work_.wait(lock, [this] { return !queue_.empty() || finishing_; });
    if (queue_.empty()) return;
    std::string buffer = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    std::size_t wrote = 0;
    if (error() == 0) {
      if (int err = fdio::writeAll(fd_, buffer.data(), buffer.size())) {
        fail(err);
      } else {
        wrote = buffer.size();
      }
    }
    buffer.clear();
    lock.lock();
    written_ += wrote;
    spare_.push_back(std::move(buffer));
    --inFlight_;
    returned_.notify_one();
    if (written_ >= kSyncBytes) {
      if (syncer_.joinable()) {
        syncDue_.notify_one();
      } else {
        lock.unlock();
        syncer_ = std::thread([this] { syncAlongTheWay(); });
        lock.lock();
      }
    }
  }
}

void BackgroundWriter::syncAlongTheWay() {
  std::uint64_t synced = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    syncDue_.wait(lock, [&] { return stopSyncing_ || (written_ - synced >= kSyncBytes && error() == 0); });
    if (stopSyncing_) return;
    const std::uint64_t target = written_;
    lock.unlock();
    // A file system that cannot sync (EINVAL) keeps the data as well as it can; any
    // other failure is the file's: the sync at close would not see it again.
    const int err = fdio::sync(fd_, true);
    if (err != 0 && err != EINVAL) fail(err);
    lock.lock();
    synced = target;
  }
}

}  // namespace lb
