#pragma once
// The one seedable random source; ranges include both ends, as the rules give them.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // A uniform integer in [lo, hi]; a reversed range is read the other way round.
  int range(int lo, int hi);
  // A uniform float in [lo, hi).
  float range_float(float lo, float hi);
  float value() { return range_float(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
