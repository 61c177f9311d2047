// Scripted keys from standard input, one byte per read.
#include "platform/terminal/scripted_device.h"

#include <unistd.h>

#include <cerrno>

#include "platform/error.h"

namespace lb {

ScriptedDevice::ScriptedDevice(int inputFd, SnapshotFile snapshots)
    : input_(inputFd), decoder_(input_, KeyDecoder::Mode::Scripted), snapshots_(std::move(snapshots)) {}

int ScriptedDevice::Input::next() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(fd_, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return -1;  // end of input, or input that cannot be read any more
  }
}

Key ScriptedDevice::waitKey() {
  finished_ = false;
  snapshots_.append(screen_);
  if (auto key = decoder_.next()) return *key;
  throw InputEnded{};
}

void ScriptedDevice::finish() {
  if (finished_) return;
  finished_ = true;
  snapshots_.append(screen_);
  giveBackReadAhead();
}

void ScriptedDevice::giveBackReadAhead() {
  const int fd = input_.fd();
  const bool lineFeedPending = decoder_.lineFeedPending();
  const off_t unread = static_cast<off_t>(decoder_.readAhead().size());
  if (unread > 0) {
    if (::lseek(fd, -unread, SEEK_CUR) < 0) return;  // a pipe: the bytes stay with us
    decoder_.forgetReadAhead();
  }
  if (lineFeedPending) {
    // The LF of a CR LF pair belongs to the Enter already taken: drop it here, or the
    // next program would see a second Enter.
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    if (here < 0) return;
    unsigned char byte = 0;
    if (::read(fd, &byte, 1) == 1 && byte != '\n') ::lseek(fd, here, SEEK_SET);
    decoder_.forgetReadAhead();
  }
}

}  // namespace lb
