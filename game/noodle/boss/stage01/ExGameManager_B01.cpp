/*
 * Sets the pots going and turns their taps into sound, score and a jump by Gohan. LoadTarget gives
 * each pot its index, the pot sends it back through the shared Hit list, and Hit uses it to find
 * where Gohan stands. The subscription lasts from on_enable to on_disable.
 */
#include "game/noodle/boss/stage01/ExGameManager_B01.h"

#include "engine/core/object.h"
#include "game/common/SetActive.h"
#include "game/noodle/boss/stage01/ExB01_Obj.h"

namespace game {

ExGameManager_B01::ExGameManager_B01() {
  expose("LoadTarget", [this] { LoadTarget(); });
}

void ExGameManager_B01::on_enable() {
  hit_ = ExB01_Obj::Hit.Add([this](int t, int kind) { Hit(t, kind); });
}

void ExGameManager_B01::on_disable() {
  hit_.reset();
}

void ExGameManager_B01::StartStage() {
  LoadTarget();
}

void ExGameManager_B01::ResetStage() {
  // The retry stopped the routine that would have put Gohan back at rest.
  SetActive(Player_Obj, false);
  SetActive(Player_Base, true);
  LoadTarget();
}

void ExGameManager_B01::LoadTarget() {
  for (size_t i = 0; i < TargetObjs.size(); ++i)
    if (eng::Object* o = TargetObjs[i].get())
      if (auto* pot = o->get<ExB01_Obj>()) pot->Reset(static_cast<int>(i));
}

void ExGameManager_B01::Hit(int t_id, int obj_id) {
  if (!isPlaying) return;
  if (obj_id == 0) {
    PlaySE(kGoodSound);
    AddScore(1);
  } else {
    PlaySE(kBadSound);
    AddScore(-1);
  }
  // Restarts the half second: after taps at 0 and 0.3 s, the first routine would send Gohan to
  // rest at 0.5 instead of 0.8.
  stop_routine(player_m);
  SetActive(Player_Obj, true);
  SetActive(Player_Base, false);
  // PlayerPosis must keep the order of TargetObjs; for an index with no place, Gohan shows where
  // he last stood.
  if (t_id >= 0 && t_id < static_cast<int>(PlayerPosis.size()))
    if (eng::Object* at = PlayerPosis[t_id].get(); at && Player_Obj)
      Player_Obj->set_local_position(at->local_position());
  player_m = start_routine(PlayerHide());
}

eng::Routine ExGameManager_B01::PlayerHide() {
  co_await eng::wait_seconds(kPlayerTime);
  SetActive(Player_Obj, false);
  SetActive(Player_Base, true);
}

}  // namespace game
