// A file a tool keeps: written by the replacing rule, its temporary removed when a signal ends the tool.
#pragma once

#include <filesystem>
#include <string>

#include "platform/file_calls.h"
#include "platform/replacing_file.h"
#include "shared/tool/signal_cleanup.h"

namespace lb::tool {

// A ReplacingFile (its calls and their errno values as there) whose temporary's name is
// held for the signal handler from before the file is made until it is renamed into
// place or removed.
class KeptFile {
 public:
  KeptFile(std::filesystem::path directory, std::string name, FileCalls& calls = systemFileCalls())
      : file_(std::move(directory), std::move(name), calls) {}

  int create() {
    return file_.create([this](const std::filesystem::path& temporary) { slot_.arm(temporary); });
  }
  int write(const void* data, std::size_t size) { return file_.write(data, size); }
  int finishWriting() { return file_.finishWriting(); }
  int renameIntoPlace(bool overNothing = false) {
    const int err = file_.renameIntoPlace(overNothing);
    if (err == 0) slot_.disarm();
    return err;
  }
  // Renamed into place, or on a failure removed: either way there is no temporary.
  int commit() {
    const int err = file_.commit();
    slot_.disarm();
    return err;
  }
  void abandon() noexcept {
    file_.abandon();
    slot_.disarm();
  }

  int fd() const { return file_.fd(); }
  std::filesystem::path path() const { return file_.path(); }
  const std::filesystem::path& directory() const { return file_.directory(); }
  const std::filesystem::path& temporaryPath() const { return file_.temporaryPath(); }

 private:
  RemovalSlot slot_;    // made first and gone last: the file is removed before its name is let go
  ReplacingFile file_;  // abandoned when it goes
};

}  // namespace lb::tool
