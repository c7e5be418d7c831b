#pragma once
// Sums of stored and console-set integers: a score or a counter that meets
// the end of its range stays there instead of wrapping into a nonsense value.
#include <cstdint>
#include <limits>

namespace eng {

constexpr int32_t saturate(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

constexpr int32_t saturating_add(int32_t a, int32_t b) {
  return saturate(int64_t{a} + int64_t{b});
}

// The change from `before` to `after`, held at the ends of the range.
constexpr int32_t saturating_difference(int32_t after, int32_t before) {
  return saturate(int64_t{after} - int64_t{before});
}

}  // namespace eng
