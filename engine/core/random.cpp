/*
 * Draws uniform numbers from one shared generator, so the order of calls decides which value each
 * gets.
 */
#include "engine/core/random.h"

#include <utility>

namespace eng {

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float Random::range_float(float lo, float hi) {
  if (lo == hi) return lo;
  return lo + (hi - lo) * std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_);
}

}  // namespace eng
