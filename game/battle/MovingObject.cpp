/*
 * Hands presses, drags and releases to the battle, which holds all the state of the carry; once
 * the battle is gone, they do nothing.
 */
#include "game/battle/MovingObject.h"

#include "game/battle/TransformBattle.h"

namespace game {

void MovingObject::on_pointer_down(const eng::PointerEvent&) {
  TransformBattle* m = manager.get();
  if (!m) return;
  if (frame >= 0)
    m->TapItem(frame);
  else
    m->PickUp(*this);
}

void MovingObject::on_drag(const eng::PointerEvent& e) {
  if (TransformBattle* m = manager.get()) m->MoveTo(e.position);
}

void MovingObject::on_pointer_up(const eng::PointerEvent& e) {
  if (TransformBattle* m = manager.get()) m->Drop(e.position);
}

}  // namespace game
