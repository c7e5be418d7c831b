#include "engine/tween/ease.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float out_bounce(float t) {
  // Four falling arcs, each a quarter of the height of the one before.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float ease(Ease kind, float t) {
  // The curves below only come near 0 and 1 in float; a tween's ends must be exact.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (kind) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      // The usual overshoot of about 10 %.
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      const float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::OutBounce:
      return out_bounce(t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
  }
  return t;
}

}  // namespace eng
