// Read-only mappings of files, and copies out of them that turn a vanished page into a read error.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lb {

// The first bytes of an open file, mapped read-only: the page cache's own pages, so
// a reader of a whole file needs no copy of it in fresh memory. Unmapped when it goes.
//
// Another process may shrink the file under the mapping; a page past the new end then
// faults with SIGBUS. copyOut() catches that fault (a process-wide SIGBUS handler,
// installed with the first mapping, jumps back into the copy that faulted) and says
// so; any other SIGBUS keeps the action it had before. Bytes touched through data()
// directly are not guarded: a process that does so dies of SIGBUS when the file shrinks.
class MappedBytes {
 public:
  MappedBytes() = default;
  // The first `size` bytes of the file open at `fd`. Empty when `size` is 0 or the
  // file cannot be mapped (a file system without mappings): the caller reads instead.
  static MappedBytes map(int fd, std::size_t size);

  MappedBytes(const MappedBytes&) = delete;
  MappedBytes& operator=(const MappedBytes&) = delete;
  MappedBytes(MappedBytes&& other) noexcept;
  MappedBytes& operator=(MappedBytes&& other) noexcept;
  ~MappedBytes() { reset(); }

  bool empty() const { return data_ == nullptr; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Unmaps now.
  void reset();

  // Copies `n` bytes at `offset` (offset + n within size()) to `out`, with no system
  // call. False when the file shrank under the mapping and the bytes are gone.
  bool copyOut(std::size_t offset, std::size_t n, std::uint8_t* out) const;

 private:
  MappedBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace lb
