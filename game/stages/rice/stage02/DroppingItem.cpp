#include "game/stages/rice/stage02/DroppingItem.h"

#include <array>

namespace game {
namespace {

// The drop columns by falltype, from the puncher's side outwards.
constexpr std::array<float, DroppingItem::kPaths> kDropX = {0.0f, -1.09f, -1.7f};
constexpr float kTop = 5;
constexpr float kBottom = -6;

}  // namespace

eng::Vec2 DroppingItem::StartPoint() const {
  return {kDropX[static_cast<size_t>(falltype) % kDropX.size()], kTop};
}

std::vector<eng::Vec2> DroppingItem::PathPoints() const {
  return {{StartPoint().x, kBottom}};
}

}  // namespace game
