#include "game/stages/bread/stage02/Corn.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

void Corn::fixed_update() {
  if (!isInit || isGet) return;
  timeleft -= static_cast<float>(world().delta_time());
  if (timeleft <= 0) {
    timeleft = static_cast<float>(kTurnTime);
    movetype = world().random().range(0, kMoveTypes - 1);
  }
  eng::Vec2 at = object().local_position();
  switch (movetype) {
    case 0:
      at += {kDrift, kDrift};
      break;
    case 1:
      at += {-kDrift, -kDrift};
      break;
    case 2:
      at += {-kDrift, kDrift};
      break;
    case 3:
      at += {kDrift, -kDrift};
      break;
    default:
      break;
  }
  if (at.y > kTop) {
    at.y = kTopBack;
  } else if (at.y < kBottom) {
    at.y = kBottomBack;
  }
  if (at.x < -kSide) {
    at.x = -kSideBack;
  } else if (at.x > kSide) {
    at.x = kSideBack;
  }
  object().set_local_position(at);
}

// Only the spoon decides whether a kernel rides: the finger passing over a
// kernel on the spoon, or leaving it there, does not knock it off.
void Corn::on_trigger_stay(eng::Collider2D& other) {
  if (other.object().tag() == kSpoonTag) isRidding = true;
}

void Corn::on_trigger_exit(eng::Collider2D& other) {
  if (other.object().tag() == kSpoonTag) isRidding = false;
}

}  // namespace game
