#pragma once
// A path through points in order: straight segments, or a Catmull-Rom curve
// that passes through every point, drawn as `resolution` straight chords per
// segment. Positions along it go by distance travelled, so a linear ease moves
// at an even speed.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class PathKind { Straight, CatmullRom };

class Path {
 public:
  Path(std::vector<Vec2> points, PathKind kind, int resolution = 10);

  // The point reached after this fraction of the length: exactly the first
  // point at 0 and the last at 1.
  Vec2 at(float fraction) const;
  float length() const { return distance_.back(); }
  // The fraction of the length at which the path passes points()[i].
  float fraction_of(size_t i) const;
  const std::vector<Vec2>& points() const { return points_; }

 private:
  // The Catmull-Rom segment from points_[i] to points_[i + 1].
  Vec2 curve(size_t i, float t) const;

  std::vector<Vec2> points_;
  int chords_;                   // per segment
  std::vector<Vec2> corners_;    // where the chords meet, the points among them
  std::vector<float> distance_;  // from the start to each corner
};

}  // namespace eng
