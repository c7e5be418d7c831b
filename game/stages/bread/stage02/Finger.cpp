/*
 * Flags a kernel the finger meets as touched, before telling the stage, because FingerHit looks
 * for that flag to choose what to drag.
 */
#include "game/stages/bread/stage02/Finger.h"

#include "engine/core/object.h"
#include "game/stages/bread/stage02/Corn.h"
#include "game/stages/bread/stage02/GameManager_P05.h"

namespace game {

void Finger::on_trigger_enter(eng::Collider2D& other) {
  if (isHaving || other.object().tag() != Corn::kTag) return;
  Corn* corn = other.object().get<Corn>();
  GameManager_P05* m = gameManager.get();
  if (!corn || !m) return;
  corn->isTouch = true;
  m->FingerHit();
}

}  // namespace game
