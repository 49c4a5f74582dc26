#pragma once

#include <cstdint>

namespace balvestra {

// The splitmix64 finaliser (the golden-ratio step, then the mixing): inputs
// that differ in a few bits, as clock readings or neighbouring seeds do, give
// outputs that differ in about half of theirs.
constexpr std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace balvestra
