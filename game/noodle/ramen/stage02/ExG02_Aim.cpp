/*
 * Keeps the index of the last named slot that touched the aim. Leaving a slot clears only isOK;
 * target stays, and Fire sends it whatever isOK says.
 */
#include "game/noodle/ramen/stage02/ExG02_Aim.h"

#include <string>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace game {

HandlerList<int, int> ExG02_Aim::Shot;

void ExG02_Aim::Sees(eng::Collider2D& other) {
  isOK = true;
  const std::string& name = other.object().name();
  static const char* const kSlots[] = {"Base01", "Base02", "Base03", "Base04", "Base05"};
  for (int i = 0; i < 5; ++i)
    if (name == kSlots[i]) target = i;
}

void ExG02_Aim::on_trigger_exit(eng::Collider2D&) {
  isOK = false;
}

void ExG02_Aim::Fire() {
  Shot.Raise(a_id, target);
}

}  // namespace game
