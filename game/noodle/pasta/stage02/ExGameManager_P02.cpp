/*
 * Runs a timing game in which a marker sweeps until a strike freezes it, scores it and, once the
 * strike's picture has been shown, sets off a new sweep. Strikes come through the aim's class-wide
 * Shot while this behaviour is enabled. isShotOK is the gate: a strike closes it, and ResetKawara,
 * called at the end of PanAction, opens it again. The sweep's routine is kept in pan_ac and the
 * strikes' in pan_ac2 to pan_ac4, so that they can be stopped before new ones start.
 */
#include "game/noodle/pasta/stage02/ExGameManager_P02.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

int ExGameManager_P02::Points(int target) {
  switch (target) {
    case ExP02_Aim::kCentre:
      return kCentrePoints;
    case ExP02_Aim::kEdge:
      return kEdgePoints;
    case ExP02_Aim::kOutside:
      return kMissPoints;
    default:
      return 0;
  }
}

ExGameManager_P02::ExGameManager_P02() {
  SPEED = 1;
  INTERVAL = 3;
  expose("ResetKawara", [this] { ResetKawara(); });
  expose("Reset", [this] { Reset(); });
  expose_int("Shot", [this](int id) { Shot(id); });
}

void ExGameManager_P02::on_enable() {
  shot_ = ExP02_Aim::Shot.Add([this](int target) { Shot(target); });
}

void ExGameManager_P02::on_disable() {
  shot_.reset();
}

void ExGameManager_P02::StartStage() {
  isShotOK = true;
  PlaceZone();
  pan_ac = start_routine(TargetStart());
}

void ExGameManager_P02::ResetStage() {
  isShotOK = true;
  Reset();
}

void ExGameManager_P02::PlaceZone() {
  // An empty list has to leave here, as the draw below would otherwise run from 0 to -1.
  if (hitPosition.empty() || !basePotision) return;
  const int i = Random().range(0, static_cast<int>(hitPosition.size()) - 1);
  if (eng::Object* place = hitPosition[i].get())
    basePotision->set_local_position(place->local_position());
}

void ExGameManager_P02::Reset() {
  // The frame has stopped every routine of the manager: a strike cut short
  // leaves its picture up.
  StopStrikes();
  PlaceZone();
  if (move && move_start) move->set_local_position(move_start->local_position());
  pan_ac = start_routine(TargetStart());
}

void ExGameManager_P02::ResetKawara() {
  if (eng::Tween* t = Tweens(); t && move) t->cancel(*move);
  if (pan_ac) stop_routine(pan_ac);
  PlaceZone();
  if (move && move_start) move->set_local_position(move_start->local_position());
  pan_ac = start_routine(TargetStart());
  isShotOK = true;
}

eng::Routine ExGameManager_P02::TargetStart() {
  while (true) {
    if (eng::Tween* t = Tweens(); t && move && move_end)
      t->move_x(*move, move_end->local_position().x, SPEED);
    // The wait is as long as the tween, so one leg ends as the next begins, and a round trip takes
    // 2 s at SPEED 1. The loop has no end of its own; Shot and ResetKawara stop it through pan_ac.
    co_await eng::wait_seconds(SPEED);
    if (eng::Tween* t = Tweens(); t && move && move_start)
      t->move_x(*move, move_start->local_position().x, SPEED);
    co_await eng::wait_seconds(SPEED);
  }
}

void ExGameManager_P02::StopStrikes() {
  for (eng::RoutineId* id : {&pan_ac2, &pan_ac3, &pan_ac4}) {
    if (*id) stop_routine(*id);
    *id = 0;
  }
  for (const auto* strike : {&Pan3, &Pan2, &Pan4}) SetActive(*strike, false);
  SetActive(Pan1, true);
}

// The Ref is taken by value so that the coroutine keeps its own copy across the waits.
eng::Routine ExGameManager_P02::PanAction(eng::Ref<eng::Object> strike) {
  co_await eng::wait_seconds(kStrikeDelay);
  SetActive(Pan1, false);
  SetActive(strike, true);
  co_await eng::wait_seconds(kStrikeShow);
  SetActive(strike, false);
  SetActive(Pan1, true);
  ResetKawara();
}

int ExGameManager_P02::GetScore(int id) {
  const int points = Points(id);
  if (id == ExP02_Aim::kCentre) PlaySE(kCentreSound);
  if (id == ExP02_Aim::kEdge) PlaySE(kEdgeSound);
  if (id == ExP02_Aim::kOutside) PlaySE(kMissSound);
  return points;
}

void ExGameManager_P02::Shot(int id) {
  if (!isPlaying || !isShotOK) return;
  // One strike per sweep: the marker stands frozen until the new sweep,
  // and a second tap on it would score the same place again.
  isShotOK = false;
  // The routine has to stop as well as the tween: left running, it would start its next leg and
  // pull the marker away under the strike picture.
  if (pan_ac) stop_routine(pan_ac);
  pan_ac = 0;
  StopStrikes();
  if (eng::Tween* t = Tweens(); t && move) t->cancel(*move);
  if (id == ExP02_Aim::kEdge)
    pan_ac3 = start_routine(PanActionGoo());
  else if (id == ExP02_Aim::kCentre)
    pan_ac2 = start_routine(PanActionOK());
  else
    pan_ac4 = start_routine(PanActionNG());
  AddScore(GetScore(id));
}

}  // namespace game
