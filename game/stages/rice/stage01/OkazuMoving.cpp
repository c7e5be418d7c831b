#include "game/stages/rice/stage01/OkazuMoving.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"

namespace game {

OkazuMoving::OkazuMoving() {
  expose_int("setFallType", [this](int type) { falltype = type; });
}

void OkazuMoving::start() {
  currentPosition = kStartY;
  const int lane = world().random().range(0, kLanes - 1);
  const bool ocha = object().tag() == kOchaTag;
  object().set_local_position({ocha ? kOchaLaneX[lane] : kOkazuLaneX[lane], kStartY});
}

void OkazuMoving::fixed_update() {
  currentPosition += kRise;
  object().set_local_position({object().local_position().x, currentPosition});
  // Past the top it rises on for a second, then goes; asked once, not again
  // every step of that second.
  if (currentPosition > kEndY && !leaving_) {
    leaving_ = true;
    object().destroy(kLeaveDelay);
  }
}

void OkazuMoving::on_trigger_enter(eng::Collider2D& other) {
  if (other.object().tag() != kOchaTag) return;
  // Whatever a tea runs into wipes it out. Two teas wipe out each other:
  // this side's call ends the pair, so the other tea never hears of it.
  if (auto* tea = other.object().get<OkazuMoving>()) tea->Delete();
  if (object().tag() == kOchaTag) Delete();
}

void OkazuMoving::Delete() {
  if (auto* trigger = object().get<eng::CircleCollider2D>()) trigger->set_enabled(false);
  object().destroy();
}

}  // namespace game
