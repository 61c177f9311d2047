// A small fixed pseudo-random sequence, so the demo data is the same on every machine.
#pragma once

#include <cstdint>

namespace lb::demo {

// splitmix64: the same seed gives the same numbers everywhere, unlike the
// standard distributions, whose results differ between libraries.
class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // 0 to n - 1 (n > 0); the slight bias of the modulo does not matter here.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // lo to hi inclusive.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  // True once in `n` times on average.
  bool oneIn(int n) { return below(n) == 0; }

 private:
  std::uint64_t state_;
};

}  // namespace lb::demo
