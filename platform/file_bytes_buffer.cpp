// Buffers for whole files: large ones mapped in 2 MiB pages where the system gives them.
#include "platform/file_bytes_buffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace lb {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLargeBuffer = std::size_t{1} << 19;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

FileBytesBuffer::FileBytesBuffer(std::size_t size) : size_(size) {
  if (size < kLargeBuffer) {
    data_ = new std::uint8_t[size == 0 ? 1 : size];
    return;
  }
  // Room to start on a large page's boundary, so that the pages can be large ones.
  mappedSize_ = roundUp(size, kLargePage) + kLargePage;
  void* at = ::mmap(nullptr, mappedSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  mapped_ = at;
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  data_ = static_cast<std::uint8_t*>(at) + (roundUp(start, kLargePage) - start);
  (void)::madvise(data_, roundUp(size, kLargePage), MADV_HUGEPAGE);  // a hint: small pages otherwise
}

FileBytesBuffer::FileBytesBuffer(FileBytesBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)) {}

FileBytesBuffer& FileBytesBuffer::operator=(FileBytesBuffer&& other) noexcept {
  if (this != &other) {
    reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, nullptr);
    mappedSize_ = std::exchange(other.mappedSize_, 0);
  }
  return *this;
}

void FileBytesBuffer::reset() {
  if (mapped_ != nullptr) {
    ::munmap(mapped_, mappedSize_);
  } else {
    delete[] data_;
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = nullptr;
  mappedSize_ = 0;
}

}  // namespace lb
