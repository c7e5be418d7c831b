/*
 * Runs the slot machine from the lever to the score. The lever deals one list of five kinds,
 * shared by all three reels, and starts the reels one by one; each reel then loops in its own
 * routine until its stop button halts it. The stopped reel's aim answers through Shot, which
 * straightens the window and records the kind, and the third stop compares the three. spinning_
 * blocks the lever for the whole spin, while isStopping opens the stop buttons once the last reel
 * is running.
 */
#include "game/noodle/ramen/stage02/ExGameManager_G02.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

int ExGameManager_G02::GetScore(int tid) {
  switch (tid) {
    case 0:
      return 1;
    case 1:
      return 3;
    case kPenaltyKind:
      return -3;
    default:
      return 0;
  }
}

ExGameManager_G02::ExGameManager_G02() {
  SPEED = 1.2f;
  INTERVAL = 3;
  expose("SelectGameStart", [this] { SelectGameStart(); });
  expose("Stop01", [this] { Stop01(); });
  expose("Stop02", [this] { Stop02(); });
  expose("Stop03", [this] { Stop03(); });
  expose("LoadReal", [this] { LoadReal(); });
  expose("Start01", [this] { Start01(); });
  expose("Start02", [this] { Start02(); });
  expose("Start03", [this] { Start03(); });
  expose("Reset", [this] { Reset(); });
}

void ExGameManager_G02::on_enable() {
  shot_ = ExG02_Aim::Shot.Add([this](int a_id, int target) { Shot(a_id, target); });
}

void ExGameManager_G02::on_disable() {
  shot_.reset();
}

// Reels are numbered from 1 here and in the two lookups below; anything but 1 or 2 lands on the
// third reel.
bool& ExGameManager_G02::Stopped(int reel) {
  return reel == 1 ? isStop01 : reel == 2 ? isStop02 : isStop03;
}

int& ExGameManager_G02::StoppedKind(int reel) {
  return reel == 1 ? t_01 : reel == 2 ? t_02 : t_03;
}

eng::RoutineId& ExGameManager_G02::ReelRoutine(int reel) {
  return reel == 1 ? leal01 : reel == 2 ? leal02 : leal03;
}

void ExGameManager_G02::OnSceneStart() {
  // Pictures in the windows from the first frame, behind the card and banner.
  LoadReal();
}

void ExGameManager_G02::StartStage() {
  LoadReal();
}

void ExGameManager_G02::ResetStage() {
  Reset();
}

// Halts the reels before dealing again, so no routine or tween from the old round goes on moving
// the strips.
void ExGameManager_G02::Reset() {
  for (int reel = 1; reel <= kReels; ++reel) {
    HaltReel(reel);
    Stopped(reel) = false;
  }
  isStopping = false;
  spinning_ = false;
  LoadReal();
}

void ExGameManager_G02::LoadReal() {
  targetList01.clear();
  const int kinds = static_cast<int>(pic_sp.size());
  bool penalty = false;
  for (int i = 0; i < kDealt; ++i) {
    int kind = Random().range(0, kinds - 1);
    if (kind == kPenaltyKind) {
      // The first penalty picture stays and later ones are redrawn from kinds 0 and 1: a deal of
      // 2, 3, 2, 0, 1 keeps its first 2 and replaces the second.
      if (penalty) kind = Random().range(0, 1);
      penalty = true;
    }
    targetList01.push_back(kind);
  }
  for (Reel& r : reels)
    for (auto* strip : {&r.slots1, &r.slots2})
      for (size_t i = 0; i < strip->size(); ++i)
        if (ExG02_Picture* p = (*strip)[i].get()) {
          // A strip of ten slots shows the five dealt kinds twice: slots 2 and 7 both take
          // targetList01[2].
          const int kind = targetList01[i % kDealt];
          p->SetTarget(kind, pic_sp[kind]);
        }
}

void ExGameManager_G02::SelectGameStart() {
  // The lever also waits for the spin it started: pulled again within the
  // 0.2 s before the reels take stops, it would set a second set of reels
  // going, and the first set could never be stopped.
  if (isStopping || spinning_ || !isPlaying) return;
  spinning_ = true;
  for (int reel = 1; reel <= kReels; ++reel) {
    Stopped(reel) = false;
    HaltReel(reel);
  }
  LoadReal();
  start_routine(StartLeal());
}

// The stop buttons work only from the end of this routine, 0.2 s after the pull, so no reel can be
// stopped before it has started.
eng::Routine ExGameManager_G02::StartLeal() {
  StartReel(1);
  co_await eng::wait_seconds(kReelGap);
  StartReel(2);
  co_await eng::wait_seconds(kReelGap);
  StartReel(3);
  isStopping = true;
}

void ExGameManager_G02::StartReel(int reel) {
  // One routine per reel, whoever starts it.
  if (ReelRoutine(reel)) stop_routine(ReelRoutine(reel));
  ReelRoutine(reel) = start_routine(TargetStart(reel));
}

// Stopping the routine only prevents further moves; the move already under way belongs to the
// tween and has to be cancelled on both strips as well.
void ExGameManager_G02::HaltReel(int reel) {
  if (ReelRoutine(reel)) stop_routine(ReelRoutine(reel));
  ReelRoutine(reel) = 0;
  Reel& r = reels[reel - 1];
  if (eng::Tween* t = Tweens())
    for (auto* strip : {&r.strip1, &r.strip2})
      if (eng::Object* o = strip->get()) t->cancel(*o);
}

void ExGameManager_G02::Rewind(Reel& r) {
  const eng::Object* start = r.start.get();
  if (!start) return;
  for (auto* strip : {&r.strip1, &r.strip2})
    if (eng::Object* o = strip->get()) o->set_local_position(start->local_position());
}

// The two strips take turns: one rolls from start to end in SPEED seconds while the other waits
// hidden at the start. With SPEED at 1.2 a full turn takes 2.4 s, and the loop ends only when
// HaltReel stops it.
eng::Routine ExGameManager_G02::TargetStart(int reel) {
  Reel& r = reels[reel - 1];
  const float end_y = r.end ? r.end->local_position().y : 0;
  while (true) {
    Rewind(r);
    SetActive(r.strip2, false);
    SetActive(r.strip1, true);
    if (eng::Tween* t = Tweens(); t && r.strip1) t->move_y(*r.strip1, end_y, SPEED);
    co_await eng::wait_seconds(SPEED);
    if (eng::Tween* t = Tweens(); t && r.strip2) t->move_y(*r.strip2, end_y, SPEED);
    SetActive(r.strip1, false);
    SetActive(r.strip2, true);
    co_await eng::wait_seconds(SPEED);
  }
}

void ExGameManager_G02::StopReel(int reel) {
  if (!isStopping || !isPlaying || Stopped(reel)) return;
  // Set before Fire, because Shot reads the three flags through CheckFinish to tell whether this
  // was the last reel.
  Stopped(reel) = true;
  HaltReel(reel);
  if (ExG02_Aim* aim = reels[reel - 1].aim.get()) aim->Fire();
}

void ExGameManager_G02::Shot(int a_id, int target) {
  const int count = static_cast<int>(targetList01.size());
  if (a_id < 1 || a_id > kReels || target < 0 || target >= count) return;
  // The five kinds form a ring: target 0 has 4 before it and 1 after it, target 4 has 3 and 0.
  const int previous = target == 0 ? count - 1 : target - 1;
  const int next = target == count - 1 ? 0 : target + 1;
  Reel& r = reels[a_id - 1];
  // The strip may have stopped between two slots, so it goes back to its start position and the
  // pictures around the aim are rewritten to match the target.
  Rewind(r);
  SetActive(r.strip1, true);
  SetActive(r.strip2, false);
  // The window shows the strip's last three slots, the middle one under the aim.
  const int slots = static_cast<int>(r.slots1.size());
  const int shown[] = {previous, target, next};
  // With ten slots this fills 7, 8 and 9 with previous, target and next; a strip shorter than
  // three skips the missing ones.
  for (int k = 0; k < 3; ++k)
    if (slots - 3 + k >= 0)
      if (ExG02_Picture* p = r.slots1[slots - 3 + k].get())
        p->SetTarget(targetList01[shown[k]], pic_sp[targetList01[shown[k]]]);
  StoppedKind(a_id) = targetList01[target];

  if (!CheckFinish()) return;
  // Kinds are compared, not slot positions, so reels stopped at different slots still match. Three
  // of kind 3 play the sound but add 0.
  if (t_01 == t_02 && t_02 == t_03) {
    PlaySE(kMatchSound);
    AddScore(GetScore(t_01));
  }
  // Both flags fall only after the third stop, which closes the stop buttons and frees the lever.
  isStopping = false;
  spinning_ = false;
}

}  // namespace game
