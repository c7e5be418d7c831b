#pragma once
// FNV-1a: tiny, stable across runs and machines, and plenty to notice that a
// picture's inputs changed.
#include <cstdint>
#include <string_view>

namespace bake {

inline constexpr uint64_t kHashSeed = 14695981039346656037ull;

inline uint64_t fnv1a(std::string_view data, uint64_t h = kHashSeed) {
  for (unsigned char c : data) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace bake
