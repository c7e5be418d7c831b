/*
 * Runs one pot as a loop: Reset picks a kind, sinks both pictures and starts Pop, which waits,
 * raises the picture, lowers it and calls Reset again. Tap works beside that loop, using up the
 * current pop, swapping the picture and raising Hit. The t_id given to Reset goes out with each
 * Hit.
 */
#include "game/noodle/boss/stage01/ExB01_Obj.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "game/common/SetActive.h"

namespace game {
namespace {

void Tint(eng::Object* o, float alpha) {
  if (!o) return;
  if (auto* image = o->get<eng::UiImage>()) image->color = {1, 1, 1, alpha};
}

}  // namespace

ExB01_Obj::ExB01_Obj() {
  expose("Tap", [this] { Tap(); });
  expose("Reborn", [this] { Reborn(); });
}

eng::Object* ExB01_Obj::Current() const {
  return obj_id == 1 ? OBJ02.get() : OBJ01.get();
}

void ExB01_Obj::Reset(int t) {
  t_id = t;
  // A second set-up, or a retry, while a pop is under way: the old pop
  // would go on beside the new one, and the pot would pop twice as often.
  stop_routine(move01);
  move01 = 0;
  auto* tween = world().service<eng::Tween>();
  const eng::Object* bottom = Bottom.get();
  for (eng::Object* o : {OBJ01.get(), OBJ02.get()}) {
    if (!o) continue;
    // Cancelled before the position is set, or a move still running would carry the picture off
    // Bottom again.
    if (tween) tween->cancel(*o);
    Tint(o, 1);
    if (bottom) o->set_local_position(bottom->local_position());
  }
  obj_id = world().random().range(0, 1);
  SetActive(OBJ01, false);
  SetActive(OBJ02, false);
  SetActive(OBJ01_2, false);
  SetActive(OBJ02_2, false);
  SetActive(obj_id == 1 ? OBJ02 : OBJ01, true);
  isTapOk = true;
  isWaiting = false;
  move01 = start_routine(Pop());
}

// A full pop takes 2.5 to 5.5 s: the wait of 1 to 4, then half a second each for rise, stay and
// sink.
eng::Routine ExB01_Obj::Pop() {
  co_await eng::wait_seconds(world().random().range(kShortestWait, kLongestWait));
  eng::Object* picture = Current();
  auto* tween = world().service<eng::Tween>();
  if (picture && tween && Top) tween->move_y(*picture, Top->local_position().y, SPEED);
  co_await eng::wait_seconds(SPEED);
  co_await eng::wait_seconds(kUpTime);
  picture = Current();
  if (picture && tween && Bottom) tween->move_y(*picture, Bottom->local_position().y, SPEED);
  co_await eng::wait_seconds(SPEED);
  Reset(t_id);
}

void ExB01_Obj::Tap() {
  if (!isTapOk) return;
  isTapOk = false;
  // Made transparent, not inactive, so Pop can go on moving it; Reset brings the alpha back.
  Tint(Current(), 0);
  SetActive(obj_id == 1 ? OBJ02_2 : OBJ01_2, true);
  Hit.Raise(t_id, obj_id);
}

}  // namespace game
