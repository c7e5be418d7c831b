/*
 * Runs one marcher round a loop: Reset readies it at start with a random kind, Tap sends it off,
 * and the run ends at the line or in DamageAction's burst. Either way Hide puts it away and Reborn
 * calls Reset after a delay. StopObj breaks the loop until the next Reset.
 */
#include "game/noodle/boss/stage03/ExB03_Obj.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

ExB03_Obj::ExB03_Obj() {
  expose("Tap", [this] { Tap(); });
  expose("Hide", [this] { Hide(); });
}

void ExB03_Obj::awake() {
  // Taken before anything moves the marcher, since Reset, Move, Hide and StopObj all put it back
  // here.
  start = object().local_position();
}

void ExB03_Obj::ShowEffects(bool on) {
  SetActive(beam, on);
  SetActive(damage, on);
}

void ExB03_Obj::Reset(int l, int id) {
  // A retry resets a marcher mid-run: its old run would still reach the
  // line and cost a life, its old burst or reload would still hide it.
  stop_routine(ac_mv);
  stop_routine(ac_rb);
  ac_mv = ac_rb = 0;
  cancel_invoke("Hide");
  line_id = l;
  p_id = id;
  object().set_local_position(start);
  obj_id = objs.empty() ? 0 : world().random().range(0, static_cast<int>(objs.size()) - 1);
  for (const auto& o : objs) SetActive(o, false);
  if (!objs.empty()) SetActive(objs[obj_id], true);
  ShowEffects(false);
  isTapOk = true;
  isSaving = isWaiting = isDamage = false;
}

void ExB03_Obj::Tap() {
  if (!isTapOk) return;
  isTapOk = false;
  isSaving = true;
  Hit.Raise(line_id, p_id);
  Move();
}

void ExB03_Obj::Move() {
  stop_routine(ac_mv);
  object().set_local_position(start);
  ac_mv = start_routine(ObjMove());
}

eng::Routine ExB03_Obj::ObjMove() {
  if (auto* tween = world().service<eng::Tween>()) tween->move_y(object(), end.y, SPEED);
  co_await eng::wait_seconds(SPEED);
  // DamageAction does not stop this routine, so a marcher already struck can still get here;
  // isDamage keeps it from raising Damage.
  if (!isDamage) Damage.Raise();
  Hide();
}

void ExB03_Obj::DamageAction() {
  isDamage = true;
  ShowEffects(true);
  isSaving = false;
  invoke("Hide", kBurstTime);
}

void ExB03_Obj::Hide() {
  if (auto* tween = world().service<eng::Tween>()) tween->cancel(object());
  ShowEffects(false);
  for (const auto& o : objs) SetActive(o, false);
  isSaving = false;
  object().set_local_position(start);
  // Hide can come twice for one run, from the burst and from the end of ObjMove; the second must
  // not start another reload.
  if (isWaiting) return;
  isWaiting = true;
  ac_rb = start_routine(Reborn());
}

eng::Routine ExB03_Obj::Reborn() {
  co_await eng::wait_seconds(kReloadDelay);
  Reset(line_id, p_id);
}

void ExB03_Obj::StopObj() {
  stop_all_routines();
  // A burst still to be put away would start a reload after the end.
  cancel_invoke();
  ac_mv = ac_rb = 0;
  if (auto* tween = world().service<eng::Tween>()) tween->cancel(object());
  object().set_local_position(start);
  for (const auto& o : objs) SetActive(o, false);
  ShowEffects(false);
  // With isTapOk off, Tap does nothing until Reset.
  isTapOk = isSaving = isWaiting = isDamage = false;
}

}  // namespace game
