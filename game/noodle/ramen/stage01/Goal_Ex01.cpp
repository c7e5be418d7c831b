/*
 * Shows either the fish or the bomb under a column; the fish's active flag then answers IsFish.
 */
#include "game/noodle/ramen/stage01/Goal_Ex01.h"

#include "engine/core/object.h"
#include "game/common/SetActive.h"

namespace game {

void Goal_Ex01::SetValue(int id) {
  current = id;
  SetActive(Fish, id != 0);
  SetActive(Bomb, id == 0);
}

bool Goal_Ex01::IsFish() const {
  const eng::Object* fish = Fish.get();
  return fish && fish->active_self();
}

}  // namespace game
