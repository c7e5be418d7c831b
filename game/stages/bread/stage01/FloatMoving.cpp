#include "game/stages/bread/stage01/FloatMoving.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"

namespace game {

FloatMoving::FloatMoving() {
  expose("Delete", [this] { Delete(); });
}

void FloatMoving::start() {
  currentXPosition = kStartX;
  const float row = kRows[world().random().range(0, static_cast<int>(kRows.size()) - 1)];
  object().set_local_position({currentXPosition, row});
}

void FloatMoving::fixed_update() {
  currentXPosition -= kStepX;
  const eng::Vec2 at = object().local_position();
  object().set_local_position({currentXPosition, at.y});
  // Past the edge it keeps drifting; its removal is asked for once, not
  // again every step until it happens.
  if (currentXPosition < kEndX && !leaving_) {
    leaving_ = true;
    object().destroy(kLinger);
  }
}

void FloatMoving::Delete() {
  if (auto* trigger = object().get<eng::CircleCollider2D>()) trigger->set_enabled(false);
  object().destroy();
}

}  // namespace game
