/*
 * Drives falling fruit and a swinging pan. A tap reaches Hit, which starts one AppleMove for that
 * fruit, so several can fall at once, while a catch reaches GetObj, which scores it. The swing is
 * a chain of two routines, Target_Left and Target_Right, each starting the other when its two legs
 * are done.
 */
#include "game/noodle/pasta/stage03/ExGameManager_P03.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

ExGameManager_P03::ExGameManager_P03() {
  SPEED = 1;
  INTERVAL = 3;
  expose("LoadApple", [this] { LoadApple(); });
  expose("Reset", [this] { Reset(); });
}

void ExGameManager_P03::on_enable() {
  hit_ = ExP03_Obj::Hit.Add([this](int pid, int obj_id) { Hit(pid, obj_id); });
  get_obj_ = ExP03_Catch::GetObj.Add([this](int v) { GetObj(v); });
}

void ExGameManager_P03::on_disable() {
  hit_.reset();
  get_obj_.reset();
}

void ExGameManager_P03::OnSceneStart() {
  SetActive(BGCover, true);
}

void ExGameManager_P03::StartStage() {
  SetActive(BGCover, false);
  Reset();
}

void ExGameManager_P03::ResetStage() {
  Reset();
}

void ExGameManager_P03::Reset() {
  if (Pan && Pan_Start) Pan->set_local_position(Pan_Start->local_position());
  LoadApple();
  start_routine(Target_Left());
}

void ExGameManager_P03::LoadApple() {
  for (size_t i = 0; i < AppleObjs.size(); ++i)
    if (ExP03_Obj* fruit = AppleObjs[i].get()) fruit->Reset(static_cast<int>(i));
}

void ExGameManager_P03::Hit(int pid, int /*obj_id*/) {
  // AppleMove indexes AppleObjs with pid unchecked, so the range has to be tested here.
  if (!isPlaying || pid < 0 || pid >= static_cast<int>(AppleObjs.size())) return;
  start_routine(AppleMove(pid));
}

eng::Routine ExGameManager_P03::AppleMove(int v) {
  eng::Ref<ExP03_Obj> fruit = AppleObjs[v];
  if (eng::Tween* t = Tweens(); t && fruit && Apple_End)
    t->move_y(fruit->object(), Apple_End->local_position().y, SPEED);
  co_await eng::wait_seconds(SPEED);
  // For a fruit the pan has caught, this second Hide finds isWaiting set and schedules no further
  // regrowth. The Ref is tested again because the fruit may have gone during the wait.
  if (fruit) fruit->Hide();
}

void ExGameManager_P03::SwingTo(const eng::Ref<eng::Object>& to) {
  if (eng::Tween* t = Tweens(); t && Pan && to) t->move_x(*Pan, to->local_position().x, SPEED);
}

// Swings to Pan_Right and back to the centre; the left side belongs to Target_Right. With SPEED at
// 1 each routine takes 2 s and the full swing 4 s.
eng::Routine ExGameManager_P03::Target_Left() {
  SwingTo(Pan_Right);
  co_await eng::wait_seconds(SPEED);
  SwingTo(Pan_Start);
  co_await eng::wait_seconds(SPEED);
  start_routine(Target_Right());
}

eng::Routine ExGameManager_P03::Target_Right() {
  SwingTo(Pan_Left);
  co_await eng::wait_seconds(SPEED);
  SwingTo(Pan_Start);
  co_await eng::wait_seconds(SPEED);
  start_routine(Target_Left());
}

void ExGameManager_P03::GetObj(int v) {
  // -5 is the value ExP03_Catch::SetTarget gives "mushi"; change both together, or the bad sound
  // is lost.
  PlaySE(v == -5 ? kBadSound : kGoodSound);
  AddScore(v);
}

}  // namespace game
