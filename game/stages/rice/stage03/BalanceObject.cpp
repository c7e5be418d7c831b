/*
 * Sorts a piece by height first, then speed, so one dropping below the table is OUT, not MOVE.
 */
#include "game/stages/rice/stage03/BalanceObject.h"

#include "engine/core/object.h"

namespace game {

void BalanceObject::fixed_update() {
  if (object().position().y < kOutY) {
    status = STATUS::OUT;
  } else if (const eng::Rigidbody2D* body = rigid.get();
             body && body->velocity().length() > kStopSpeed) {
    status = STATUS::MOVE;
  } else {
    status = STATUS::STOP;
  }
}

}  // namespace game
