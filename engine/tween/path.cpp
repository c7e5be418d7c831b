/*
 * Flattens a path into straight chords once, at construction, and then answers by distance
 * travelled, so equal steps of the fraction cover equal lengths along the chords. corners_ and
 * distance_ grow together, one entry each per chord end, and at() uses an index found in one to
 * read the other.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <utility>

namespace eng {

Path::Path(std::vector<Vec2> points, PathKind kind, int resolution)
    : points_(std::move(points)),
      chords_(kind == PathKind::CatmullRom ? std::max(resolution, 1) : 1) {
  if (points_.empty()) points_.push_back({});
  corners_.push_back(points_.front());
  distance_.push_back(0);
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    for (int c = 1; c <= chords_; ++c) {
      // Each segment ends on the given point itself, free of curve rounding, and adds exactly
      // chords_ corners, which fraction_of relies on.
      const Vec2 next = c == chords_ ? points_[i + 1] : curve(i, float(c) / float(chords_));
      distance_.push_back(distance_.back() + (next - corners_.back()).length());
      corners_.push_back(next);
    }
  }
}

Vec2 Path::curve(size_t i, float t) const {
  const Vec2 p1 = points_[i], p2 = points_[i + 1];
  // The ends get mirrored neighbours, so the curve leaves the first point
  // heading for the second and arrives at the last from the one before.
  const Vec2 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
  const Vec2 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2 - p1;
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

Vec2 Path::at(float fraction) const {
  if (fraction <= 0 || length() <= 0) return points_.front();
  if (fraction >= 1) return points_.back();
  const float s = fraction * length();
  const auto it = std::upper_bound(distance_.begin(), distance_.end(), s);
  // With distances 0, 3, 7 and s = 3.5, the first larger entry is index 2, so the chord is 1 and
  // along is 0.5 / 4 = 0.125. The min keeps chord + 1 in range when no entry exceeds s.
  const size_t chord = std::min(size_t(it - distance_.begin()) - 1, distance_.size() - 2);
  const float span = distance_[chord + 1] - distance_[chord];
  const float along = span > 0 ? (s - distance_[chord]) / span : 0;
  return corners_[chord] + (corners_[chord + 1] - corners_[chord]) * along;
}

float Path::fraction_of(size_t i) const {
  if (length() <= 0) return i == 0 ? 0.0f : 1.0f;
  // Point i is corner i * chords_: with 8 chords, point 3 is corner 24. The index must be that of
  // an existing point.
  return distance_[i * size_t(chords_)] / length();
}

}  // namespace eng
