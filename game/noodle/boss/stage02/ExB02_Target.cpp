#include "game/noodle/boss/stage02/ExB02_Target.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

ExB02_Target::ExB02_Target() {
  expose("Reborn", [this] { Reborn(); });
  expose("Hide", [this] { Hide(); });
  expose("HitObj", [this] { HitObj(); });
}

void ExB02_Target::Reset(int id) {
  // A reload still pending from before a retry would hide a fresh throw.
  cancel_invoke("Reborn");
  p_id = id;
  object().set_active(false);
  obj_id = objs.empty() ? 0 : world().random().range(0, static_cast<int>(objs.size()) - 1);
  for (const auto& o : objs) SetActive(o, false);
  if (!objs.empty()) SetActive(objs[obj_id], true);
  isTapOk = true;
  isWaiting = false;
}

void ExB02_Target::Tap(eng::Vec2 posi) {
  if (!isTapOk) return;
  object().set_local_position(posi);
  object().set_active(true);
  isTapOk = false;
  StopFall();
  move_ac = start_routine(TargetMove());
}

void ExB02_Target::StopFall() {
  if (auto* tween = world().service<eng::Tween>()) tween->cancel(object());
  stop_routine(move_ac);
  move_ac = 0;
}

eng::Routine ExB02_Target::TargetMove() {
  if (auto* tween = world().service<eng::Tween>()) tween->move_y(object(), end.y, SPEED2);
  co_await eng::wait_seconds(SPEED2);
  Hide();
}

void ExB02_Target::Hide() {
  isTapOk = false;
  for (const auto& o : objs) SetActive(o, false);
  // A caught throw stops where it was caught: left falling, it would end
  // its fall after the reload and hide the reloaded throw again.
  StopFall();
  if (isWaiting) return;
  isWaiting = true;
  invoke("Reborn", kReloadDelay);
}

void ExB02_Target::HitObj() {
  Hide();
  Hit.Raise(p_id, obj_id);
}

}  // namespace game
