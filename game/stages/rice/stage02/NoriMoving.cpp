#include "game/stages/rice/stage02/NoriMoving.h"

#include <array>

namespace game {
namespace {

struct Zigzag {
  float start, even, odd;  // x of the start point, of the points at even and odd y
};
constexpr std::array<Zigzag, NoriMoving::kPaths> kZigzags = {{
    {-1.7f, -1.7f, 0.0f},
    {0.0f, -1.09f, 0.0f},
    {-1.09f, 0.0f, -1.09f},
    {-1.09f, -1.7f, -1.09f},
    {-1.7f, 0.0f, -1.7f},
    {-1.7f, -1.09f, -1.7f},
}};
constexpr float kStartY = 5;
// One point a unit from here down to the last.
constexpr int kFirstY = 4;
constexpr int kLastY = -6;

const Zigzag& ZigzagOf(int falltype) {
  return kZigzags[static_cast<size_t>(falltype) % kZigzags.size()];
}

}  // namespace

eng::Vec2 NoriMoving::StartPoint() const {
  return {ZigzagOf(falltype).start, kStartY};
}

std::vector<eng::Vec2> NoriMoving::PathPoints() const {
  const Zigzag& z = ZigzagOf(falltype);
  std::vector<eng::Vec2> points;
  for (int y = kFirstY; y >= kLastY; --y)
    points.push_back({y % 2 == 0 ? z.even : z.odd, static_cast<float>(y)});
  return points;
}

}  // namespace game
