/*
 * Runs the two lines as one endless routine that deals kinds, slides both lines, rewinds them and
 * rests. Shots arrive separately from the aim's class-wide list, and one slot index picks a
 * picture on each line, so both arrays must keep the same slot order.
 */
#include "game/noodle/pasta/stage01/ExGameManager_P01.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

int ExGameManager_P01::Points(int tid) {
  switch (tid) {
    case 0:
    case 1:
      return 3;
    case 2:
    case 3:
      return 5;
    case 4:
      return 10;
    default:
      return kBadPoints;
  }
}

ExGameManager_P01::ExGameManager_P01() {
  SPEED = 4;
  INTERVAL = 3;
  expose("Reset", [this] { Reset(); });
  expose_int("Shot", [this](int id) { Shot(id); });
}

void ExGameManager_P01::on_enable() {
  // The list is static and the handler captures this manager, so the subscription must be dropped
  // in on_disable.
  shot_ = ExP01_Aim::Shot.Add([this](int target) { Shot(target); });
}

void ExGameManager_P01::on_disable() {
  shot_.reset();
}

void ExGameManager_P01::StartStage() {
  start_routine(TargetStart());
}

void ExGameManager_P01::ResetStage() {
  Reset();
}

void ExGameManager_P01::Reset() {
  // Retry may land mid-pass or mid-shot; the new minute starts from rest.
  if (pan_ac) stop_routine(pan_ac);
  pan_ac = 0;
  SetActive(Pan1, true);
  SetActive(Pan2, false);
  Rewind();
  start_routine(TargetStart());
}

void ExGameManager_P01::Deal(std::array<eng::Ref<ExP01_Target>, kSlots>& slots,
                             std::vector<int>& list) {
  // Cleared first, so that entry i is the kind of slot i. Each slot draws on its own, and a kind
  // may repeat within a line.
  list.clear();
  const int kinds = static_cast<int>(target_sp.size());
  for (auto& slot : slots) {
    const int a = Random().range(0, kinds - 1);
    list.push_back(a);
    if (ExP01_Target* t = slot.get()) t->SetTarget(a, target_sp[a]);
  }
}

void ExGameManager_P01::Rewind() {
  if (Line01 && Line01_Start) Line01->set_local_position(Line01_Start->local_position());
  if (Line02 && Line02_Start) Line02->set_local_position(Line02_Start->local_position());
}

eng::Routine ExGameManager_P01::TargetStart() {
  while (true) {
    Deal(target_obj01, targetList01);
    Deal(target_obj02, targetList02);
    if (eng::Tween* t = Tweens()) {
      // SPEED is the length of the slide in seconds, so a larger value makes a slower line.
      if (Line01 && Line01_End) t->move_x(*Line01, Line01_End->local_position().x, SPEED);
      if (Line02 && Line02_End) t->move_x(*Line02, Line02_End->local_position().x, SPEED);
    }
    // The wait matches the slide, so the rewind comes as it ends. With SPEED 4 and INTERVAL 3 a
    // round takes about 7 seconds, and the old kinds stay on the slots until the next deal.
    co_await eng::wait_seconds(SPEED);
    Rewind();
    co_await eng::wait_seconds(INTERVAL);
  }
}

eng::Routine ExGameManager_P01::PanAction() {
  co_await eng::wait_seconds(kFireDelay);
  SetActive(Pan1, false);
  SetActive(Pan2, true);
  co_await eng::wait_seconds(kFireShow);
  SetActive(Pan1, true);
  SetActive(Pan2, false);
  // Zero means no firing routine is pending, which Shot and Reset test before stopping one.
  pan_ac = 0;
}

int ExGameManager_P01::GetScore(int tid) {
  const int points = Points(tid);
  if (points == kBadPoints) PlaySE(kBadSound);
  return points;
}

void ExGameManager_P01::Shot(int id) {
  // The aim reports -1 when it touches something that is no base, and such a shot is dropped here.
  if (!isPlaying || id < 0 || id >= kSlots) return;
  ExP01_Target* one = target_obj01[id].get();
  ExP01_Target* two = target_obj02[id].get();
  if (!one || !two) return;
  if (pan_ac) stop_routine(pan_ac);
  pan_ac = start_routine(PanAction());
  const int a = GetScore(one->GetTid());
  const int b = GetScore(two->GetTid());
  // Both kinds go in as one sum: kinds 2 and 6 give 5 - 10 = -5.
  AddScore(a + b);
  one->Hit();
  two->Hit();
}

}  // namespace game
