/*
 * Drives the boss and the pool of throwables. SetUp centres the boss, readies the pool and starts
 * the sway, in which each routine ends by starting the one for the other side. Meanwhile
 * BeforeTick counts ticks and has CheckTarget throw from wherever the boss is. A catch comes back
 * through the shared Hit list as a point or a lost life.
 */
#include "game/noodle/boss/stage02/ExGameManager_B02.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/noodle/boss/stage02/ExB02_Target.h"

namespace game {

ExGameManager_B02::ExGameManager_B02() {
  SPEED = 1;
  expose("LoadTarget", [this] { LoadTarget(); });
  expose("CheckTarget", [this] { CheckTarget(); });
}

void ExGameManager_B02::on_enable() {
  hit_ = ExB02_Target::Hit.Add([this](int p, int kind) { Hit(p, kind); });
}

void ExGameManager_B02::on_disable() {
  hit_.reset();
}

void ExGameManager_B02::StartStage() {
  SetUp();
}

void ExGameManager_B02::ResetStage() {
  SetUp();
}

void ExGameManager_B02::SetUp() {
  Target_Timer = 0;
  if (Boss && Boss_Start) Boss->set_local_position(Boss_Start->local_position());
  LoadTarget();
  start_routine(Target_Left());
}

void ExGameManager_B02::LoadTarget() {
  const eng::Vec2 end = Boss_End ? Boss_End->local_position() : eng::Vec2{};
  for (size_t j = 0; j < targetObjs.size(); ++j)
    if (eng::Object* o = targetObjs[j].get())
      if (auto* t = o->get<ExB02_Target>()) {
        t->SetEnd(end);
        t->Reset(static_cast<int>(j));
      }
}

// Goes to Boss_Right and back, then Target_Right does the same with Boss_Left; a full round is
// four legs, 4 s at SPEED 1.
eng::Routine ExGameManager_B02::Target_Left() {
  return Sway(Boss_Right, /*then_right=*/true);
}

eng::Routine ExGameManager_B02::Target_Right() {
  return Sway(Boss_Left, /*then_right=*/false);
}

// Out to one side and back to the centre, a leg a SPEED, then the other side.
eng::Routine ExGameManager_B02::Sway(eng::Ref<eng::Object> side, bool then_right) {
  eng::Tween* tween = Tweens();
  if (tween && Boss && side) tween->move_x(*Boss, side->local_position().x, SPEED);
  co_await eng::wait_seconds(SPEED);
  if (tween && Boss && Boss_Start) tween->move_x(*Boss, Boss_Start->local_position().x, SPEED);
  co_await eng::wait_seconds(SPEED);
  start_routine(then_right ? Target_Right() : Target_Left());
}

void ExGameManager_B02::BeforeTick() {
  // With kThrowEvery at 1 every tick throws; at 3, every third would.
  if (++Target_Timer < kThrowEvery) return;
  CheckTarget();
  Target_Timer = 0;
}

// Searches the pool in order. A throwable is busy for at most 5 s, 4 falling and 1 reloading, so
// five cover a throw a second; if none is ready, that throw is skipped.
void ExGameManager_B02::CheckTarget() {
  if (!Boss) return;
  for (const auto& ref : targetObjs)
    if (eng::Object* o = ref.get())
      if (auto* t = o->get<ExB02_Target>(); t && t->isShotOK()) {
        t->Tap(Boss->local_position());
        return;
      }
}

void ExGameManager_B02::Hit(int /*pid*/, int obj_id) {
  if (!isPlaying) return;
  // Every kind but 0 costs a life, so the egg must stay first in a throwable's objs.
  if (obj_id == 0) {
    PlaySE(kEggSound);
    AddScore(1);
    return;
  }
  PlaySE(kChiliSound);
  LoseLife();
}

}  // namespace game
