// Memory for the bytes of a file that is read whole, in large pages where the system has them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lb {

// A buffer of `size` bytes, not cleared (the read fills it). A register is read whole
// into one (up to 1.7 MB), the sort engine's key rows fill one (up to 1.1 MB): in
// memory fresh from the system each of its 4 KiB pages costs a fault on first touch,
// which takes longer than reading the bytes, so a buffer of half a megabyte or more is
// asked for in 2 MiB pages where the system gives them (and in small ones, as any
// memory, where it does not). Out of memory: std::bad_alloc.
class FileBytesBuffer {
 public:
  FileBytesBuffer() = default;
  explicit FileBytesBuffer(std::size_t size);
  FileBytesBuffer(const FileBytesBuffer&) = delete;
  FileBytesBuffer& operator=(const FileBytesBuffer&) = delete;
  FileBytesBuffer(FileBytesBuffer&& other) noexcept;
  FileBytesBuffer& operator=(FileBytesBuffer&& other) noexcept;
  ~FileBytesBuffer() { reset(); }

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }
  void reset();

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  void* mapped_ = nullptr;  // the mapping data_ lies in, or none (data_ from new[])
  std::size_t mappedSize_ = 0;
};

}  // namespace lb
