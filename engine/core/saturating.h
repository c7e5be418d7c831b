#pragma once
// Sums of stored and console-set integers: a score or a counter that meets
// the end of its range stays there instead of wrapping into a nonsense value.
#include <cstdint>
#include <limits>

namespace eng {

constexpr int32_t saturating_add(int32_t a, int32_t b) {
  const int64_t sum = int64_t{a} + int64_t{b};
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace eng
