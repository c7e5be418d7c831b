/*
 * Slides a stone between its side and the middle by two routines that keep starting each other.
 * Reset picks the side and delays DoMove, which starts the first slide; each Slide then starts the
 * one the other way until StopMoving ends the chain. The top stone is stopped and left in place.
 */
#include "game/noodle/boss/stage04/ExB04_Stone.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/common/SetActive.h"

namespace game {

ExB04_Stone::ExB04_Stone() {
  expose("DoMove", [this] { DoMove(); });
}

void ExB04_Stone::StopMoving() {
  // A move still to begin counts as a mover too: left waiting, a retry's
  // new start would give the stone a second one.
  cancel_invoke("DoMove");
  stop_routine(ac_lf);
  stop_routine(ac_rt);
  ac_lf = ac_rt = 0;
  if (eng::Object* s = Stone.get())
    if (auto* tween = world().service<eng::Tween>()) tween->cancel(*s);
}

void ExB04_Stone::Reset(int m_id, int id) {
  p_id = id;
  move_id = m_id;
  StopMoving();
  if (id == kTopStone) return;
  const bool odd = id % 2 == 1;
  // With m_id 0 the odd ids start left and the even ones right; with 1 it is the reverse.
  // Neighbours are opposite either way, provided all stones get the same m_id.
  startsLeft_ = m_id == 0 ? odd : !odd;
  const eng::Object* side = startsLeft_ ? Left.get() : Right.get();
  if (side) start = side->local_position();
  if (eng::Object* s = Stone.get()) s->set_local_position(start);
  // An odd stone is in the middle from 2.1 to 3.2 seconds after Reset, its even neighbour from 3.1
  // to 4.2, so they overlap there for a tenth of a second.
  invoke("DoMove", odd ? kOddStart : kEvenStart);
}

void ExB04_Stone::DoMove() {
  if (startsLeft_)
    ac_rt = start_routine(RightMove());
  else
    ac_lf = start_routine(LeftMove());
}

eng::Routine ExB04_Stone::LeftMove() {
  return Slide(startsLeft_ ? Left : Center, /*then_left=*/false);
}

eng::Routine ExB04_Stone::RightMove() {
  return Slide(startsLeft_ ? Center : Right, /*then_left=*/true);
}

// The target is taken by value because the routine runs on after its caller has returned.
eng::Routine ExB04_Stone::Slide(eng::Ref<eng::Object> to, bool then_left) {
  co_await eng::wait_seconds(kSetOff);
  eng::Object* s = Stone.get();
  auto* tween = world().service<eng::Tween>();
  if (s && to && tween) tween->move_x(*s, to->local_position().x, SPEED);
  co_await eng::wait_seconds(SPEED);
  co_await eng::wait_seconds(INTERVAL);
  if (then_left)
    ac_lf = start_routine(LeftMove());
  else
    ac_rt = start_routine(RightMove());
}

void ExB04_Stone::PlayerSet(bool st) {
  SetActive(PlayerObj, st);
}

eng::Vec2 ExB04_Stone::GetStonePosition() const {
  const eng::Object* s = Stone.get();
  return s ? s->local_position() : eng::Vec2{};
}

void ExB04_Stone::StopObj() {
  PlayerSet(false);
  StopMoving();
}

}  // namespace game
