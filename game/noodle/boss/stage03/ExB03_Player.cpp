/*
 * Shows the hurt picture through one routine that Ng restarts, so a second hit while the face is
 * up begins the waits afresh.
 */
#include "game/noodle/boss/stage03/ExB03_Player.h"

#include "game/common/SetActive.h"

namespace game {

void ExB03_Player::Ng() {
  stop_all_routines();
  ac_ng = start_routine(Hurt());
}

eng::Routine ExB03_Player::Hurt() {
  co_await eng::wait_seconds(kFaceDelay);
  SetActive(DamageImg, true);
  SetActive(DefaultImg, false);
  co_await eng::wait_seconds(kFaceTime);
  SetActive(DefaultImg, true);
  SetActive(DamageImg, false);
}

}  // namespace game
