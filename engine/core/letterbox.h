#pragma once
// The logical portrait screen fitted, whole and undistorted, in the middle of
// a window or a device screen of another shape: the same scale on both axes
// and bars on the two sides that are left over.
#include <algorithm>

#include "engine/core/math.h"

namespace eng {

struct Letterbox {
  float scale = 1;
  Vec2 bars;  // the width of the left bar and the height of the top bar

  static Letterbox fit(float outer_w, float outer_h, float inner_w, float inner_h) {
    const float scale = std::min(outer_w / inner_w, outer_h / inner_h);
    return {scale, {(outer_w - inner_w * scale) / 2, (outer_h - inner_h * scale) / 2}};
  }
  // A point of the outer screen in pixels of the inner one (both y down).
  Vec2 to_inner(Vec2 outer) const { return (outer - bars) / scale; }
};

}  // namespace eng
